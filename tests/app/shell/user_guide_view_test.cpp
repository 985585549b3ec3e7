// The user guide from the window: found beside the program as installed or unpacked, and
// reached from the about box's link with the mouse or the keyboard.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/about_form.h"
#include "shell/about_form_view.h"
#include "shell/installed_guide.h"

namespace quenchel {

// Checks that InstalledGuide looks for the guide under the parent of the folder it is given, and
// that AboutFormView adds a GuideLink button when the model's openGuide is set and none when it is
// left unset.
class UserGuideViewTest : public QObject {
  Q_OBJECT

 private slots:
  void theGuideIsFoundBesideTheProgramFolder() {
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("bin")));
    // The guide is built on the bin folder before the page exists, and the same const object
    // reports it installed later, so Installed() looks at the disk on each call.
    const InstalledGuide guide(tree.filePath(QStringLiteral("bin")));
    QVERIFY(!guide.Installed());

    // The page sits at share/doc/quenchel/guide/index.html beside bin, under the bin folder's
    // parent.
    QVERIFY(QDir(tree.path()).mkpath(QStringLiteral("share/doc/quenchel/guide")));
    QFile page(tree.filePath(QStringLiteral("share/doc/quenchel/guide/index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    page.close();
    QVERIFY(guide.Installed());
    // Location() gives the path with the platform's native separators, so the expected path is
    // converted the same way.
    QCOMPARE(QString::fromStdString(guide.Location()),
             QDir::toNativeSeparators(tree.filePath(QStringLiteral("share/doc/quenchel/guide/index.html"))));
  }

  void theAboutBoxLinkOpensTheGuideFromTheKeyboard() {
    About1 model;
    int opened = 0;
    model.openGuide = [&opened] { ++opened; };
    AboutFormView view(model, nullptr);
    view.show();
    // The window must be active before key clicks go to the focused link.
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    auto* link = view.findChild<QPushButton*>(QStringLiteral("GuideLink"));
    QVERIFY(link != nullptr);
    QVERIFY(link->isVisible());
    QCOMPARE(link->shortcut(), QKeySequence(QStringLiteral("Alt+U")));
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    // Space and Return both press the focused push button; Return counts for the link and not for
    // the dialog's OK button because the link has the focus.
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(opened, 1);
    QTest::keyClick(link, Qt::Key_Return);  // not the OK button's: the link has the focus
    QCOMPARE(opened, 2);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened, 3);
    view.close();
  }

  // openGuide is left unset here, so the view builds no link.
  void withoutAGuideTheAboutBoxHasNoLink() {
    About1 model;
    AboutFormView view(model, nullptr);
    QVERIFY(view.findChild<QPushButton*>(QStringLiteral("GuideLink")) == nullptr);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::UserGuideViewTest)
#include "user_guide_view_test.moc"
