// A second and third Talvane for the journal's file: appends N entries tagged with a name, one
// write each, or rewrites the file with what it holds, over and over, as a trimming run does.
//   journal-append FILE append TAG N
//   journal-append FILE rewrite N

#include "platform/JournalFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    CJournalFile file(argv[1]);
    const std::string what = argv[2];
    CString error;
    if (what == "append" && argc == 5) {
        const int n = std::atoi(argv[4]);
        for (int i = 0; i < n; ++i) {
            const std::string entry =
                "power " + std::to_string(i) + " 1\n# 2027-01-01T14:05:07Z\tK = " + argv[3] + "\n";
            if (!file.Append(entry, error)) {
                std::fprintf(stderr, "%s\n", error.GetString());
                return 1;
            }
        }
        return 0;
    }
    if (what == "rewrite") {
        const int n = std::atoi(argv[3]);
        for (int i = 0; i < n; ++i) {
            std::string content;
            const CJournalFile::CLineSink sink{[&content](std::string_view line, bool complete) {
                                                   content.append(line);
                                                   if (complete)
                                                       content += '\n';
                                               },
                                               [] {}};
            CString keptAs;
            if (!file.Rewrite(
                    1 << 20, sink,
                    [&content](CJournalFile::CRewrite& rewrite) {
                        rewrite.content = content;
                        return true;
                    },
                    keptAs, error)) {
                std::fprintf(stderr, "%s\n", error.GetString());
                return 1;
            }
        }
        return 0;
    }
    return 2;
}
