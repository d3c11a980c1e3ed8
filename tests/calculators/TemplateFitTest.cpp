// Every text of every template fits its control, in the classic face and in the scalable face
// that stands in for it, and so do the menus' and the message boxes'. ctest runs this program
// again at each screen scale (QT_SCALE_FACTOR 1.25, 1.5 and 2); the face is withheld here.

#include "platform/DialogFont.h"
#include "res/resource.h"
#include "tests/calculators/Calculators.h"
#include "tests/support/GuiTest.h"

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOption>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace talvane::test;

// Opens every dialog template and message box under each Face and measures the texts with the
// widgets' own font metrics against the room the style leaves them. A test first makes its
// FaceChoice, then reads the family that AfxDialogFont resolves to, and only then opens the
// window, so the widgets and the expected family come from the same choice. The measuring runs in
// a callback while the window is modal. The helpers use non-fatal EXPECTs, so one run lists every
// text that does not fit.
struct TemplateCase
{
    // Borrowed, not owned: for a calculator it points into that Calculator's own string, which has
    // to outlive the case.
    const char* name;
    UINT id;
};

// The shell's two, then every calculator's.
std::vector<TemplateCase> Templates()
{
    std::vector<TemplateCase> templates = {{"about", IDD_ABOUTBOX}, {"main", IDD_MAIN_DIALOG}};
    for (const Calculator& c : calculators())
        templates.push_back({c.name.c_str(), c.templateId});
    return templates;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TemplateCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os)
{
    *os << c.name;
}

enum class Face
{
    // Withholds nothing, yet does not promise the classic face: the family may still resolve to
    // another one, so the tests compare with whatever it resolves to.
    ClassicWhereItServes,
    StandIn,
};

void PrintTo(Face face, std::ostream* os)
{
    *os << (face == Face::StandIn ? "the stand-in face" : "the classic face where it serves");
}

// The classic face withheld for as long as it lives, when the case asks for the stand-in.
class FaceChoice
{
public:
    explicit FaceChoice(Face face) { AfxWithholdClassicDialogFace(face == Face::StandIn); }
    // Always lifts the withholding instead of restoring an earlier state, so two of these must not
    // overlap: the inner one's end would also end the outer one's choice.
    ~FaceChoice() { AfxWithholdClassicDialogFace(false); }
    FaceChoice(const FaceChoice&) = delete;
    FaceChoice& operator=(const FaceChoice&) = delete;
};

QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" in %3 x %4 (%5)")
        .arg(QString::fromUtf8(widget->metaObject()->className()), text)
        .arg(widget->width())
        .arg(widget->height())
        .arg(QFontInfo(widget->font()).family());
}

// A label's text as the label lays it out: wrapped at its width, from its top left corner.
void expectLabelFits(const QLabel* label)
{
    const QRect contents = label->contentsRect();
    // The result may outgrow the rectangle passed in, which is what the check relies on: three
    // wrapped lines of 13 pixels in a label 26 high give a box 39 high, and a single word wider
    // than the label gives a box too wide.
    const QRect box = label->fontMetrics().boundingRect(
        contents, int(label->alignment()) | Qt::TextWordWrap, label->text());
    EXPECT_TRUE(contents.contains(box)) << describe(label, label->text()).toStdString() << " needs "
                                        << box.width() << " x " << box.height();
}

// A button's text on one line inside the area the style leaves for it within the bevel.
void expectButtonFits(const QPushButton* button)
{
    QStyleOptionButton option;
    // Copies only what all widgets share, such as rectangle, state and font metrics; the text has
    // to be set separately.
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    // A single '&' marks the shortcut letter and is not drawn, so "&Yes" is measured as "Yes".
    const QString text = QString(button->text()).remove(u'&');
    EXPECT_LE(metrics.horizontalAdvance(text), contents.width())
        << describe(button, button->text()).toStdString();
    EXPECT_LE(metrics.height(), contents.height())
        << describe(button, button->text()).toStdString();
}

// A line of text inside the frame of an edit.
void expectEditFits(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // initFrom does not fill in the frame width; left at its default of 0, the border would not be
    // taken off the contents.
    option.lineWidth = edit->hasFrame() ? 1 : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // Only the height counts, since an edit scrolls text that is too long. The font's line height
    // does not depend on the text, so an empty field is checked as well.
    EXPECT_LE(edit->fontMetrics().height(), contents.height())
        << describe(edit, edit->text()).toStdString();
}

void expectEveryTextFits(const QWidget* window)
{
    // The search is recursive and ignores visibility, so nested and hidden controls are measured
    // too.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            expectLabelFits(label);
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        expectButtonFits(button);
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        expectEditFits(edit);
}

// Every title on the bar itself, none pushed into the overflow; every pop-up in the dialog face.
void expectMenusFit(const QMenuBar* bar, const QString& dialogFamily)
{
    for (QAction* action : bar->actions()) {
        const QRect title = bar->actionGeometry(action);
        EXPECT_FALSE(title.isEmpty()) << action->text().toStdString() << " is not on the bar";
        EXPECT_TRUE(bar->rect().contains(title))
            << action->text().toStdString() << " leaves the bar of width " << bar->width();
        // Any '&' stays in the measured text here, so the bound errs on the wide side.
        EXPECT_GE(title.width(), bar->fontMetrics().horizontalAdvance(action->text()))
            << action->text().toStdString();
        const QMenu* popup = action->menu();
        if (!popup)
            continue;
        EXPECT_EQ(QFontInfo(popup->font()).family(), dialogFamily);
        for (QAction* item : popup->actions()) {
            EXPECT_GE(popup->actionGeometry(item).width(),
                      popup->fontMetrics().horizontalAdvance(item->text()))
                << item->text().toStdString();
        }
    }
}

class TemplateFitTest : public ::testing::TestWithParam<std::tuple<TemplateCase, Face>>
{};

TEST_P(TemplateFitTest, EveryTextFitsItsControl)
{
    const auto [tmpl, face] = GetParam();
    // Must come before the font lookup and the dialog. As a local it also lifts the withholding
    // when the ASSERT below leaves the test early.
    const FaceChoice choice(face);
    // QFontInfo names the family actually matched, whereas QFont::family would only repeat the
    // requested name.
    const QString family = QFontInfo(AfxDialogFont("MS Sans Serif", 8)).family();
    if (face == Face::StandIn) {
        // Proves that the withholding took effect; otherwise this case would merely repeat the
        // classic one.
        ASSERT_NE(family, "MS Sans Serif");
    }
    CDialog dlg(tmpl.id);
    runModal(dlg, [&] {
        const QWidget* window = dlg.GetSafeWidget();
        EXPECT_EQ(QFontInfo(window->font()).family(), family);
        expectEveryTextFits(window);
        if (const auto* bar = window->findChild<QMenuBar*>())
            expectMenusFit(bar, family);
        // The fields' own menu too.
        if (QLineEdit* field = window->findChild<QLineEdit*>()) {
            // Qt leaves ownership of this menu to the caller, hence the unique_ptr.
            const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            EXPECT_EQ(QFontInfo(menu->font()).family(), family);
        }
    });
}

std::string templateFitName(const ::testing::TestParamInfo<TemplateFitTest::ParamType>& info)
{
    const auto [tmpl, face] = info.param;
    // GoogleTest accepts only letters, digits and underscores here and needs each name to be
    // unique: "about" gives about_classic and about_standIn.
    return std::string(tmpl.name) + (face == Face::StandIn ? "_standIn" : "_classic");
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateFitTest,
                         ::testing::Combine(::testing::ValuesIn(Templates()),
                                            ::testing::Values(Face::ClassicWhereItServes,
                                                              Face::StandIn)),
                         templateFitName);

// The program's message boxes, as the real toolkit box shows them.
struct BoxCase
{
    const char* name;
    const char* text;
    // Passed to the box but not measured; the checks cover labels and buttons only.
    const char* caption;
    UINT type;
};

const BoxCase kBoxes[] = {
    {"exit", "Вы действительно хотите выйти?", "Выход?", MB_YESNO | MB_ICONQUESTION},
    {"notANumber", "Please enter a number.", "Talvane", MB_OK | MB_ICONEXCLAMATION},
    {"range", "Please enter a number between 0 and 9999999.", "Talvane",
     MB_OK | MB_ICONEXCLAMATION},
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageBoxFitTest : public ::testing::TestWithParam<std::tuple<BoxCase, Face>>
{};

TEST_P(MessageBoxFitTest, TheBoxIsInTheDialogFaceAndItsTextsFit)
{
    const auto [box, face] = GetParam();
    const FaceChoice choice(face);
    const QString family = QFontInfo(AfxDialogFont("MS Sans Serif", 8)).family();
    const ModalWatchdog watchdog;
    // The empty presenter lets the real box appear; the previous one is kept so that it can be put
    // back after the call.
    const CMessageBoxPresenter recorder = AfxSetMessageBoxPresenter({});
    bool seen = false;
    // Registered before the box is shown, because AfxShowMessageBox returns only once the box has
    // closed.
    whenModal([&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, so the presenter is still restored below and
        // seen stays false.
        ASSERT_NE(shown, nullptr);
        seen = true;
        for (const QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            EXPECT_EQ(QFontInfo(label->font()).family(), family);
            expectLabelFits(label);
        }
        for (const QPushButton* button : shown->findChildren<QPushButton*>()) {
            EXPECT_EQ(QFontInfo(button->font()).family(), family);
            expectButtonFits(button);
        }
        // Closes the box so that AfxShowMessageBox can return.
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    AfxShowMessageBox({nullptr, CString(box.text), CString(box.caption), box.type});
    AfxSetMessageBoxPresenter(recorder);
    expectScriptsRan();
    // Without this, a run in which the callback never reached the box would pass with nothing
    // measured.
    EXPECT_TRUE(seen);
}

std::string boxFitName(const ::testing::TestParamInfo<MessageBoxFitTest::ParamType>& info)
{
    const auto [box, face] = info.param;
    return std::string(box.name) + (face == Face::StandIn ? "_standIn" : "_classic");
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxFitTest,
                         ::testing::Combine(::testing::ValuesIn(kBoxes),
                                            ::testing::Values(Face::ClassicWhereItServes,
                                                              Face::StandIn)),
                         boxFitName);

} // namespace
