// The player's requests, handed to the release session, and the questions the session asks the player on the way.

#include "app/catalogue/CatalogueWindow.h"
#include "app/widgets/JobDisplay.h"
#include "app/widgets/PlainText.h"
#include "releases/ReleaseSession.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

// Turns the player's clicks, drops and answers into calls on FSession. A request on a release
// takes it from SelectedRelease(), gives up silently when there is none or the session is busy,
// asks what has to be asked in a modal box, and only then passes the work on; playing leaves by a
// signal instead. AskReplace and AskInstallByLayout run the other way: ConnectSession hands them
// to the session, which calls them and acts on what they return.
void TCatalogueWindow::InstallSelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FSession->Busy())
        return;
    if (FContext.QuakeFolder().isEmpty()) {
        ShowPlainBox(this, QMessageBox::Information, tr("Ostryx catalogue"),
                     tr("Name the Quake folder in the main window first."));
        return;
    }
    const TInstallOrder order = FSession->PlanInstall(*release);
    if (!order.Problems.isEmpty()) {
        TPlainMessageBox box(QMessageBox::Warning, tr("Ostryx catalogue"), order.Problems.join(u'\n'),
                             QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setInformativeText(tr("Install what can be installed anyway?"));
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    // The same chain goes out whether or not there were problems: they lead to a question, not to
    // a new plan.
    FSession->Install(order.Chain);
}

// Goes by IsRecorded, as UpdateButtons does for btUninstall, and not by IsInstalled, which decides
// on btPlay.
void TCatalogueWindow::UninstallSelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FSession->Busy() || !FSession->IsRecorded(release->Id))
        return;
    // What needs it would stop working: the player decides, knowing which.
    if (const QStringList needing = FSession->NeededBy(release->Id); !needing.isEmpty()) {
        // Both values go into one arg() call, so a "%2" inside a release's name is left as it is.
        TPlainMessageBox box(QMessageBox::Warning, tr("Ostryx catalogue"),
                             tr("%1 is needed by: %2.").arg(ReleaseName(*release), needing.join(QLatin1String(", "))),
                             QMessageBox::NoButton, this);
        box.setInformativeText(tr("They will not work without it. Uninstall it anyway?"));
        QPushButton* uninstall = box.addButton(tr("&Uninstall"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        // Compared with the one button that agrees, so Cancel, Escape and closing the box all
        // leave the release alone.
        if (box.clickedButton() != uninstall)
            return;
    }
    FSession->Uninstall(release->Id);
}

// Does not check that the release is installed: btPlay is enabled only then, and a double click
// looks at btPlay first.
void TCatalogueWindow::PlaySelected()
{
    const TRelease* release = SelectedRelease();
    if (!release || FSession->Busy())
        return;
    const QStringList maps = ReleaseStartMaps(*release);
    // With no start maps this is an empty string, and the request still goes out; with one map
    // nothing is asked.
    QString map = maps.value(0);
    if (maps.size() > 1) {
        bool accepted = false;
        map = QInputDialog::getItem(this, tr("Play %1").arg(ReleaseName(*release)), tr("Start &map:"), maps, 0, false,
                                    &accepted);
        if (!accepted)
            return;
    }
    emit PlayRequested(ReleaseStartArguments(*release), map);
}

void TCatalogueWindow::ChooseZip()
{
    const QString zip =
        QFileDialog::getOpenFileName(this, tr("Install from file"), QString(), tr("Zip archives (*.zip *.ZIP)"));
    if (!zip.isEmpty())
        InstallFromFile(zip);
}

void TCatalogueWindow::ChooseSource()
{
    bool accepted = false;
    const QUrl current = FContext.CatalogueUrl();
    const QString text = QInputDialog::getText(
        this, tr("Catalogue source"), tr("Address of the catalogue (JSON or XML); leave it empty for quaddicted.com:"),
        QLineEdit::Normal, current.toString(), &accepted);
    // A cancel and an emptied field both give empty text; only the flag tells "change nothing"
    // from "back to the default".
    if (!accepted)
        return;
    // Adds http to a host typed without a scheme; a local path becomes a file URL, which the test
    // below refuses.
    const QUrl url = QUrl::fromUserInput(text.trimmed());
    if (!text.trimmed().isEmpty() &&
        (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))) {
        Status->ShowMessage(tr("\"%1\" is not a web address (http or https).").arg(text.trimmed()));
        return;
    }
    // Sent before the fetch, because the session holds FContext.CatalogueUrl as a function to
    // call, not an address fixed at the start.
    emit CatalogueUrlChosen(text.trimmed().isEmpty() ? QString() : url.toString());
    FSession->Fetch();
}

bool TCatalogueWindow::MayQuit()
{
    if (!FSession->ChangingFiles())
        return true;
    TPlainMessageBox box(QMessageBox::Question, tr("Ostryx catalogue"),
                         FSession->Uninstalling() ? tr("An uninstall is running. Cancel it and quit?")
                                                  : tr("An install is running. Cancel it and quit?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("The Quake folder stays as it was before it began."));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    // Waits for the job to end before the caller is told that it may quit.
    FSession->CancelAndWait();
    return true;
}

// Returns the targets to overwrite. Of a, b and c, answering Keep, Replace, Keep gives {b}; an
// empty list means keep all. Cancel at any box gives nullopt and drops the earlier answers.
std::optional<QStringList> TCatalogueWindow::AskReplace(const QString& name, const QStringList& conflicts)
{
    QStringList replace;
    for (const QString& target : conflicts) {
        TPlainMessageBox box(QMessageBox::Question, tr("Ostryx catalogue"),
                             tr("\"%1\" exists with other content.").arg(QDir::toNativeSeparators(target)),
                             QMessageBox::NoButton, this);
        box.setInformativeText(tr("%1 brings its own. Replace keeps a backup of your file.").arg(name));
        QPushButton* keep = box.addButton(tr("&Keep mine"), QMessageBox::RejectRole);
        QPushButton* replaceButton = box.addButton(tr("&Replace"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(keep);
        // Without this Qt would take Cancel as the escape button, and Escape would end the whole
        // round instead of keeping one file.
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() == replaceButton)
            replace << target;
        else if (box.clickedButton() != keep)
            return std::nullopt;
    }
    return replace;
}

bool TCatalogueWindow::AskInstallByLayout(const QString& zipName, const QStringList& targets)
{
    // The singular in English, as in the saves window; a translation picks its form by the count.
    const int count = int(targets.size());
    // tr() fills in %n from the count and leaves %1 for the zip's name, which arg() adds below.
    const QString question =
        count == 1 ? tr("The catalogue does not know %1. Install its %n file by its layout?", nullptr, count)
                   : tr("The catalogue does not know %1. Install its %n files by their layout?", nullptr, count);
    TPlainMessageBox box(QMessageBox::Question, tr("Ostryx catalogue"), question.arg(zipName),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    QStringList shown;
    for (const QString& target : targets)
        shown << QDir::toNativeSeparators(target);
    box.setDetailedText(shown.join(u'\n'));
    return box.exec() == QMessageBox::Ok;
}

void TCatalogueWindow::Tell(const QString& text, const QString& details)
{
    TPlainMessageBox box(QMessageBox::Information, tr("Ostryx catalogue"), text, QMessageBox::Ok, this);
    if (!details.isEmpty())
        box.setInformativeText(details);
    box.exec();
}
