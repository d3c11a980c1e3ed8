// The version information of both executables, as Windows Explorer shows it in a file's
// properties, and the icon it shows for them.

#include "version/Version.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CExecutable
{
    const char* path;
    const char* description;
    // Compared with the resource, and also used by the manifest test to tell the program
    // ("Talvane") from its companion, as the two expect different manifests.
    const char* internalName;
    const char* originalFilename;
};

// clang-format off
const CExecutable kExecutables[] = {
    {TALVANE_PROGRAM_PATH, "Talvane MFC Application",        "Talvane",     "Talvane.EXE"},
    {TALVANE_CLI_PATH,     "Talvane command-line companion", "talvane-cli", "talvane-cli.exe"},
};
// clang-format on

class CVersionInfo
{
public:
    // Copies the whole version block into m_data, which the other methods query. A file without
    // one gives size 0, which skips the second call and leaves Ok() false; check Ok() before
    // asking for anything else.
    explicit CVersionInfo(const char* path)
    {
        const DWORD size = ::GetFileVersionInfoSizeA(path, nullptr);
        m_data.resize(size);
        m_bOk = size > 0 && ::GetFileVersionInfoA(path, 0, size, m_data.data());
    }

    bool Ok() const { return m_bOk; }

    // The result points into m_data, so it lives only as long as this object. Null when the root
    // block "\" is missing or shorter than the structure.
    const VS_FIXEDFILEINFO* Fixed()
    {
        void* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueA(m_data.data(), "\\", &value, &length) ||
            length < sizeof(VS_FIXEDFILEINFO))
            return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(value);
    }

    // The one translation: its language in the high word, its code page in the low one.
    DWORD Translation()
    {
        void* value = nullptr;
        UINT length = 0;
        if (!::VerQueryValueA(m_data.data(), "\\VarFileInfo\\Translation", &value, &length) ||
            length < 4)
            return 0;
        const WORD* words = static_cast<const WORD*>(value);
        // The block stores the language first and the code page second, while MAKELONG takes the
        // low word first, hence the swap: 1049 and 1251 become 0x041904E3.
        return MAKELONG(words[1], words[0]);
    }

    std::string String(const char* name)
    {
        char block[64];
        // String tables are keyed by translation as eight hex digits, so Translation() must print
        // in that order: "\StringFileInfo\041904E3\FileVersion". The longest name asked for here,
        // OriginalFilename, needs 42 of the 64 bytes with its terminating zero.
        std::snprintf(block, sizeof(block), "\\StringFileInfo\\%08lX\\%s",
                      static_cast<unsigned long>(Translation()), name);
        void* value = nullptr;
        UINT length = 0;
        // A missing string comes back as "(none)", so the comparison in the test fails with a
        // readable value instead of reading through a null pointer.
        if (!::VerQueryValueA(m_data.data(), block, &value, &length) || length == 0)
            return "(none)";
        return std::string(static_cast<const char*>(value));
    }

private:
    std::vector<char> m_data;
    bool m_bOk = false;
};

TEST(VersionResource, BothExecutablesCarryTheProgramsVersionAndTexts)
{
    const WORD version[] = {TALVANE_VERSION_NUMBERS};
    for (const CExecutable& exe : kExecutables) {
        SCOPED_TRACE(exe.path);
        CVersionInfo info(exe.path);
        ASSERT_TRUE(info.Ok());
        const VS_FIXEDFILEINFO* fixed = info.Fixed();
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), version[0]);
        EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), version[1]);
        EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), version[2]);
        EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), version[3]);
        EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
        EXPECT_EQ(HIWORD(info.Translation()), 1049); // Russian
        EXPECT_EQ(LOWORD(info.Translation()), 1251); // in its code page

        EXPECT_EQ(info.String("FileVersion"), TALVANE_VERSION_TEXT);
        EXPECT_EQ(info.String("ProductVersion"), TALVANE_VERSION_TEXT);
        EXPECT_EQ(info.String("FileDescription"), exe.description);
        EXPECT_EQ(info.String("InternalName"), exe.internalName);
        EXPECT_EQ(info.String("OriginalFilename"), exe.originalFilename);
        EXPECT_EQ(info.String("ProductName"), "Talvane Application");
        EXPECT_EQ(info.String("CompanyName"), TALVANE_COMPANY_NAME);
        EXPECT_EQ(info.String("LegalCopyright"), TALVANE_LEGAL_COPYRIGHT);
    }
}

// The numbers the resources carry and the version the program reports are the project's.
TEST(VersionResource, FollowsTheProjectVersion)
{
    EXPECT_STREQ(TALVANE_PROJECT_VERSION, TALVANE_VERSION);
    std::string text = TALVANE_VERSION;
    // Turns the dotted version into the comma form of the resource texts: "1.2.3" becomes "1, 2,
    // 3". The search resumes at the replaced position, and as the replacement holds no dot, the
    // loop ends.
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at))
        text.replace(at, 1, ", ");
    EXPECT_EQ(text, TALVANE_VERSION_TEXT);
}

// Explorer, the taskbar and the Start-menu entry show the first icon group: icon 128.
TEST(VersionResource, BothExecutablesCarryIcon128)
{
    for (const CExecutable& exe : kExecutables) {
        SCOPED_TRACE(exe.path);
        // Mapped as data only: the resources can be read without running the executable's code or
        // resolving its imports.
        const HMODULE module = ::LoadLibraryExA(exe.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        EXPECT_NE(::FindResourceA(module, MAKEINTRESOURCEA(128),
                                  MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */),
                  nullptr);
        // Finding the group shows only that it exists; loading it shows that Windows can make an
        // icon from it. Without LR_SHARED the handle belongs to the caller, hence DestroyIcon
        // below.
        const HICON icon =
            static_cast<HICON>(::LoadImageA(module, MAKEINTRESOURCEA(128), IMAGE_ICON, 32, 32, 0));
        EXPECT_NE(icon, nullptr);
        if (icon)
            ::DestroyIcon(icon);
        ::FreeLibrary(module);
    }
}

// The icon group holds the sizes Windows shows (Explorer's views, the taskbar, the Start menu at
// each scale), and its 32 x 32 image is the classic 16-colour one the window has.
TEST(VersionResource, TheIconHasEverySizeWindowsShowsAndTheClassic32)
{
#pragma pack(push, 2)
    // One record of the icon group as it lies in the resource, 14 bytes long. The packing matters:
    // with default alignment the DWORD would pad the structure to 16 bytes, and each entry after
    // the first would be read from the wrong place.
    struct GroupEntry
    {
        BYTE width; // 0 for 256
        BYTE height;
        BYTE colours;
        BYTE reserved;
        WORD planes;
        WORD bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    struct Image
    {
        int size;
        int bitCount;
        bool operator==(const Image&) const = default;
    };
    // Width and bit depth, in the order the group lists them: the vectors are compared element by
    // element, so a reordered, extra or absent image fails too.
    const std::vector<Image> expected = {{16, 32}, {32, 4}, {48, 32}, {256, 32}};
    for (const CExecutable& exe : kExecutables) {
        SCOPED_TRACE(exe.path);
        const HMODULE module = ::LoadLibraryExA(exe.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        const HRSRC group = ::FindResourceA(module, MAKEINTRESOURCEA(128),
                                            MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */);
        ASSERT_NE(group, nullptr);
        const auto* data = static_cast<const BYTE*>(::LockResource(::LoadResource(module, group)));
        // The group starts with three WORDs, the last of which is the number of images; the
        // entries follow at byte 6.
        const WORD count = reinterpret_cast<const WORD*>(data)[2];
        const auto* entries = reinterpret_cast<const GroupEntry*>(data + 6);
        std::vector<Image> images;
        for (WORD i = 0; i < count; ++i) {
            // A width is one byte, so 256 does not fit and is stored as 0.
            images.push_back({entries[i].width ? entries[i].width : 256, entries[i].bitCount});
            // The colour count is filled in only for the 4-bit image, 2^4 = 16; the deeper ones
            // carry 0.
            EXPECT_EQ(entries[i].colours, entries[i].bitCount == 4 ? 16 : 0);
        }
        EXPECT_EQ(images, expected);
        ::FreeLibrary(module);
    }
}

// The manifest Windows reads as it starts each program: the rights of whoever starts it, and
// for the program its scale on each monitor and the themed common controls.
TEST(VersionResource, BothExecutablesCarryTheirManifest)
{
    for (const CExecutable& exe : kExecutables) {
        SCOPED_TRACE(exe.path);
        const HMODULE module = ::LoadLibraryExA(exe.path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        // Windows takes an executable's own manifest from resource number 1 of this type, so one
        // stored under another number would not do.
        const HRSRC resource =
            ::FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
        ASSERT_NE(resource, nullptr);
        // Built with an explicit length, because the resource is plain text with no promise of a
        // terminating zero.
        const std::string manifest(
            static_cast<const char*>(::LockResource(::LoadResource(module, resource))),
            ::SizeofResource(module, resource));
        EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
        const bool program = std::string(exe.internalName) == "Talvane";
        for (const char* part :
             {">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>",
              "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""}) {
            // Checks both directions: each part must be present in the program and absent from the
            // command-line companion.
            EXPECT_EQ(manifest.find(part) != std::string::npos, program) << part;
        }
        ::FreeLibrary(module);
    }
}

} // namespace
