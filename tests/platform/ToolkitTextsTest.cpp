// The toolkit's own texts are Russian, as the program's are, whatever the locale: the real
// message boxes' buttons, the fields' context menu and the toolkit's own button boxes; the
// templates' own buttons keep their texts.

#include "tests/platform/Fixtures.h"
#include "tests/support/GuiTest.h"

#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

using namespace talvane::test;

// Cyrillic letters, as the system's own boxes spell them; "ОК" is not the Latin "OK".
const QString kYes = QString::fromUtf8("Да");
const QString kNo = QString::fromUtf8("Нет");
const QString kOk = QString::fromUtf8("ОК");

// A button's text as shown, without its mnemonic marker.
QString shown(const QString& text)
{
    return QString(text).remove(u'&');
}

struct ButtonsCase
{
    const char* name;
    UINT type;
    QStringList buttons; // the default first
    int keyAnswer;       // what Esc gives
};

void PrintTo(const ButtonsCase& c, std::ostream* os)
{
    *os << c.name;
}

class RussianButtonsTest : public ::testing::TestWithParam<ButtonsCase>
{};

TEST_P(RussianButtonsTest, TheRealMessageBoxSaysThemInRussian)
{
    const ButtonsCase& c = GetParam();
    const ModalWatchdog watchdog;
    const CMessageBoxPresenter recorder = AfxSetMessageBoxPresenter({});
    QStringList texts;
    QString defaultText;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            texts.push_back(shown(button->text()));
        if (box->defaultButton())
            defaultText = shown(box->defaultButton()->text());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const int answer = AfxShowMessageBox({nullptr, CString("?"), CString("Talvane"), c.type});
    AfxSetMessageBoxPresenter(recorder);
    expectScriptsRan();
    QStringList expected = c.buttons;
    texts.sort();
    expected.sort();
    EXPECT_EQ(texts.join(u'|'), expected.join(u'|'));
    EXPECT_EQ(defaultText, c.buttons.front());
    EXPECT_EQ(answer, c.keyAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RussianButtonsTest,
    ::testing::Values(ButtonsCase{"yesNo", MB_YESNO | MB_ICONQUESTION, {kYes, kNo}, IDNO},
                      ButtonsCase{"ok", MB_OK | MB_ICONEXCLAMATION, {kOk}, IDOK}));

// The fields' own menu and the toolkit's button boxes follow; the template's "OK" and "Cancel"
// stay as the template gives them.
TEST(ToolkitTexts, ContextMenusAndButtonBoxesFollowTemplatesKeepTheirOwn)
{
    const FixtureResources resources;
    CDialog dlg(kFieldsTemplate);
    runModal(dlg, [&] {
        EXPECT_EQ(button(dlg, IDOK)->text(), "OK");
        EXPECT_EQ(button(dlg, IDCANCEL)->text(), "Cancel");
        const std::unique_ptr<QMenu> menu(edit(dlg, kFirstField)->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items.push_back(shown(action->text()).section(u'\t', 0, 0));
        }
        const QStringList expected = {
            QString::fromUtf8("Отменить действие"), QString::fromUtf8("Повторить действие"),
            QString::fromUtf8("Вырезать"),          QString::fromUtf8("Копировать"),
            QString::fromUtf8("Вставить"),          QString::fromUtf8("Удалить"),
            QString::fromUtf8("Выделить всё"),
        };
        EXPECT_EQ(items.join(u'|'), expected.join(u'|'));
    });
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(shown(box.button(QDialogButtonBox::Ok)->text()), kOk);
    EXPECT_EQ(shown(box.button(QDialogButtonBox::Cancel)->text()), QString::fromUtf8("Отмена"));
}

} // namespace
