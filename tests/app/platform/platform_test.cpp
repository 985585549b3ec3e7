// The Qt side of the platform seam: text conversion, file filters, font limits, the form
// host and the message boxes.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/qt_dialogs.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_font_dialog.h"
#include "platform/qt_form_host.h"
#include "platform/text_codec.h"

namespace quenchel {

namespace {

// A form that does nothing but report a given name, which is what the host picks a view by. It
// keeps a string_view, so the text passed in must outlive it; the tests pass string literals.
class NamedForm final : public Form {
 public:
  explicit NamedForm(std::string_view name) : name_(name) {}
  std::string_view FormName() const override { return name_; }

 private:
  std::string_view name_;
};

struct SeenBox {
  QString title;
  QString text;
};

// Acts on the next modal message box as soon as it is up, and remembers what it showed.
void WhenBoxOpens(SeenBox& seen, std::function<void(QMessageBox&)> act) {
  // The timer is parented to qApp and deletes itself after its first hit. Every 10 ms it looks for
  // a modal QMessageBox, so WhenBoxOpens must be called before the blocking call that opens the
  // box, and seen must outlive that call.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // deleteLater waits for the event loop, so the rest of this lambda still runs on a live timer;
    // stop keeps it from firing again in the meantime.
    poll->deleteLater();
    poll->stop();
    seen = {box->windowTitle(), box->text()};
    act(*box);
  });
  poll->start(10);
}

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each of the 256 byte values must decode to exactly one character, and encoding that text again
  // must give the same bytes.
  void everyByteSurvivesTheRoundTrip() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    const QString decoded = FromCellText(all);
    QCOMPARE(decoded.size(), 256);
    QCOMPARE(ToCellText(decoded), all);
  }

  void textConvertsToWindows1252() {
    struct Case {
      QString unicode;
      std::string cell;
    };
    const Case cases[] = {
        {QStringLiteral("Smith & Sons"), "Smith & Sons"},
        {QStringLiteral("\u20AC 5"), "\x80 5"},                          // the euro sign sits at 0x80
        {QStringLiteral("\u201CFarrier\u201D"), "\x93" "Farrier\x94"},  // curly quotes
        {QStringLiteral("\u0178"), "\x9F"},                              // last entry of the table
        {QStringLiteral("Caf\u00E9 \u00FF"), "Caf\xE9 \xFF"},            // Latin-1 range as it is
        {QStringLiteral("\u0100\u65E5"), "??"},                          // nothing to map to
        {QString::fromUcs4(U"\U0001F40E!"), "?!"},                       // one character, one '?'
    };
    // Each case is checked from Unicode to cell text; the way back is checked only where no '?'
    // stands for an unmappable character, because decoding '?' gives '?' and not the original.
    for (const Case& c : cases) {
      QCOMPARE(ToCellText(c.unicode), c.cell);
      if (c.cell.find('?') == std::string::npos) QCOMPARE(FromCellText(c.cell), c.unicode);
    }
  }

  // Filters are "name|pattern" pairs: each becomes "name (patterns)" and the pairs are joined by
  // ";;". An upper-case pattern gains a lower-case twin, "*.*" becomes "*", and ';' between
  // patterns becomes a space.
  void fileFiltersTranslateToQtForm() {
    struct Case {
      const char* filter;
      QString expected;
    };
    const Case cases[] = {
        {"Quenchel Files(*.FCR)|*.FCR|Any file|*.*",
         QStringLiteral("Quenchel Files (*.FCR *.fcr);;Any file (*)")},
        // The name's own pattern is not what is listed; the pattern is.
        {"Quenchel Files(*.FCR)|*.BAK|Any file|*.*", QStringLiteral("Quenchel Files (*.BAK *.bak);;Any file (*)")},
        {"Web pages|*.htm;*.html", QStringLiteral("Web pages (*.htm *.html)")},
        {"Notes|*.txt|Dangling", QStringLiteral("Notes (*.txt)")},  // a name without a pattern is dropped
        {"", QString()},
    };
    for (const Case& c : cases) QCOMPARE(ToQtFileFilter(c.filter), c.expected);
  }

  // HOME and XDG_CONFIG_HOME point at an empty temporary folder so the documents-folder lookup
  // sees a known home; the saved values are put back at the end.
  void fileDialogsStartInAFolderThatExists() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());

    // No documents folder: the home folder, not a missing folder whose name becomes the file's.
    QCOMPARE(DialogStartFolder(""), home.path());
    // A folder that does not exist falls back to the home folder as well.
    QCOMPARE(DialogStartFolder((home.path() + QStringLiteral("/gone")).toStdString()), home.path());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    // Once Documents exists, an empty start folder resolves to it, while an existing folder that
    // is passed in is used as it is.
    QCOMPARE(DialogStartFolder(""), home.path() + QStringLiteral("/Documents"));
    QCOMPARE(DialogStartFolder(home.path().toStdString()), home.path());

    qputenv("HOME", savedHome);
    if (savedConfig.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  void fontSizesKeepWithinTheirLimits() {
    struct Case {
      int size, minSize, maxSize, expected;
    };
    // A limit of 0 means no limit on that side: {30, 6, 0} stays 30 and {2, 0, 20} stays 2, while
    // {4, 6, 20} rises to 6 and {30, 6, 20} falls to 20.
    const Case cases[] = {
        {12, 0, 0, 12}, {4, 6, 20, 6}, {30, 6, 20, 20}, {6, 6, 20, 6}, {30, 6, 0, 30}, {2, 0, 20, 2},
    };
    for (const Case& c : cases) QCOMPARE(ClampFontSize(c.size, c.minSize, c.maxSize), c.expected);
  }

  void formHostShowsTheRegisteredView() {
    QtFormHost host;
    QWidget window;
    host.SetParentWindow(&window);
    Form* shownForm = nullptr;
    QWidget* shownParent = nullptr;
    // The registered view receives the form itself and the parent window set on the host, and its
    // result becomes ShowModal's result.
    host.Register("TDefaultsForm", [&](Form& form, QWidget* parent) {
      shownForm = &form;
      shownParent = parent;
      return ModalResult::OK;
    });
    NamedForm defaults("TDefaultsForm");
    QCOMPARE(host.ShowModal(defaults), ModalResult::OK);
    QCOMPARE(shownForm, &defaults);
    QCOMPARE(shownParent, &window);
  }

  void formHostSaysWhenAFormHasNoView() {
    QtFormHost host;
    SeenBox seen;
    // A name with no registered view gives a box titled "Not available yet" whose text is the
    // form's name, and ShowModal returns Cancel.
    WhenBoxOpens(seen, [](QMessageBox& box) { box.accept(); });
    NamedForm missing("TScoreGridForm");
    QCOMPARE(host.ShowModal(missing), ModalResult::Cancel);
    QCOMPARE(seen.title, QStringLiteral("Not available yet"));
    QCOMPARE(seen.text, QStringLiteral("TScoreGridForm"));
  }

  void questionAnswersYesOnlyForYes() {
    QtDialogs dialogs;
    SeenBox seen;
    WhenBoxOpens(seen, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    QVERIFY(dialogs.AskYesNo("Save File?", "Current File Open - Save?"));
    QCOMPARE(seen.title, QStringLiteral("Save File?"));
    QCOMPARE(seen.text, QStringLiteral("Current File Open - Save?"));

    // Closing the box without choosing a button counts as No.
    WhenBoxOpens(seen, [](QMessageBox& box) { box.close(); });
    QVERIFY(!dialogs.AskYesNo("Save File?", "Current File Open - Save?"));
  }

  void closingTheSaveQuestionCancels() {
    QtDialogs dialogs;
    SeenBox seen;
    WhenBoxOpens(seen, [](QMessageBox& box) { box.button(QMessageBox::Discard)->click(); });
    QCOMPARE(dialogs.AskSaveDiscardCancel("Unsaved data", "Save changes?"), SaveChoice::Discard);
    // Closing the three-button box counts as Cancel, not Discard.
    WhenBoxOpens(seen, [](QMessageBox& box) { box.close(); });
    QCOMPARE(dialogs.AskSaveDiscardCancel("Unsaved data", "Save changes?"), SaveChoice::Cancel);
  }

  void informationShowsCellTextAsUnicode() {
    QtDialogs dialogs;
    SeenBox seen;
    WhenBoxOpens(seen, [](QMessageBox& box) { box.accept(); });
    // The text is cell text: byte 0x80 must show as the euro sign and 0xE9 as é.
    dialogs.ShowInfo("Entry fee", "\x80" "5 for the Caf\xE9 class");
    QCOMPARE(seen.text, QStringLiteral("\u20AC5 for the Caf\u00E9 class"));
  }

  void saveQuestionButtonsHaveMnemonics() {
    QtDialogs dialogs;
    SeenBox seen;
    QStringList texts;
    WhenBoxOpens(seen, [&texts](QMessageBox& box) {
      // Collected before the click, while the box still exists; each text must carry an '&'
      // mnemonic.
      for (const auto button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
        texts << box.button(button)->text();
      box.button(QMessageBox::Save)->click();
    });
    QCOMPARE(dialogs.AskSaveDiscardCancel("Unsaved data", "Save changes?"), SaveChoice::Save);
    QCOMPARE(texts, (QStringList{QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("&Cancel")}));
  }

  // A box or form opened while a form is up belongs to that form, not to the main window
  // behind it, so that it stays above the form.
  void dialogsOpenOverTheModalWindowInUse() {
    QWidget mainWindow;
    QtDialogs dialogs;
    dialogs.SetParentWindow(&mainWindow);
    QtFormHost host;
    host.SetParentWindow(&mainWindow);
    QWidget* formParent = nullptr;
    host.Register("TDefaultsForm", [&formParent](Form&, QWidget* parent) {
      formParent = parent;
      return ModalResult::OK;
    });

    QDialog form(&mainWindow);
    QWidget* boxParent = nullptr;
    // A zero-delay shot with form as its context runs inside form.exec(), so form is the active
    // modal window when the box and the view open.
    QTimer::singleShot(0, &form, [&] {
      SeenBox seen;
      WhenBoxOpens(seen, [&boxParent](QMessageBox& box) {
        boxParent = box.parentWidget();
        box.accept();
      });
      dialogs.ShowInfo("Entry fee", "Paid");
      NamedForm defaults("TDefaultsForm");
      host.ShowModal(defaults);
      // Ends form.exec(); without it the test would wait forever, since no timer closes the
      // dialog.
      form.accept();
    });
    form.exec();
    QCOMPARE(boxParent, &form);
    QCOMPARE(formParent, &form);

    // With no form up, the main window.
    SeenBox seen;
    WhenBoxOpens(seen, [&boxParent](QMessageBox& box) {
      boxParent = box.parentWidget();
      box.accept();
    });
    dialogs.ShowInfo("Entry fee", "Paid");
    QCOMPARE(boxParent, &mainWindow);
  }

  void flashClosesItself() {
    QtDialogs dialogs;
    QElapsedTimer clock;
    clock.start();
    dialogs.Flash("Save", "Files Saved");
    // Flash blocks for about kFlashMilliseconds: up to 50 ms early is accepted, and anything under
    // three times the length.
    QVERIFY(clock.elapsed() >= QtDialogs::kFlashMilliseconds - 50);
    QVERIFY(clock.elapsed() < 3 * QtDialogs::kFlashMilliseconds);
  }
};

}  // namespace quenchel

QTEST_MAIN(quenchel::PlatformTest)
#include "platform_test.moc"
