/*
 * Builds the details of one release as a single HTML string, from the title down to the switches
 * that are not passed. Plain texts of the record are escaped on their way into the markup, while
 * the description and notes go through SanitisedDescription instead. Nothing is kept between
 * calls: what the record can't tell, namely the state of required releases and folders, is asked
 * through the two callbacks while the text is put together. Parts with nothing to show leave out
 * their heading as well.
 */
#include "app/catalogue/ReleaseDetails.h"

#include "catalogue/HtmlSanitiser.h"
#include "catalogue/ReleaseLinks.h"
#include "catalogue/StartCommand.h"
#include "vocabulary/DataSizeText.h"

#include <QCoreApplication>

namespace {

// An empty value gives an empty string, so callers can add the result without testing it and no
// label stands alone. The value is escaped here and must come as plain text, since escaping it
// before would show the entities; the label goes in as it is.
QString Paragraph(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : QStringLiteral("<p><b>%1</b> %2</p>").arg(label, value.toHtmlEscaped());
}

// Unknown leaves the switch and takes the text after it, so the function returns a text for a
// state outside the enum too.
QString StateText(TDependencyState::TState state)
{
    switch (state) {
    case TDependencyState::Installed:
        return QCoreApplication::translate("ReleaseDetails", "installed");
    case TDependencyState::Missing:
        return QCoreApplication::translate("ReleaseDetails", "not installed");
    case TDependencyState::Unknown:
        break;
    }
    return QCoreApplication::translate("ReleaseDetails", "not in the catalogue");
}

// Empty for Other, which tells LinksHtml to add no brackets after the link.
QString KindText(TReleaseLink::TKind kind)
{
    switch (kind) {
    case TReleaseLink::Homepage:
        return QCoreApplication::translate("ReleaseDetails", "home page");
    case TReleaseLink::Review:
        return QCoreApplication::translate("ReleaseDetails", "review");
    case TReleaseLink::Other:
        break;
    }
    return QString();
}

// The record's links, each its text as the record gives it and what it is, the address fully encoded so that it stays
// one attribute value.
QString LinksHtml(const TRelease& release)
{
    QStringList links;
    for (const TReleaseLink& link : ReleaseLinks(release)) {
        // Both values go into one arg call, which fills the places in a single pass. With two
        // calls in a row, an encoded slash in the address, %2F, would be read as place 2 and
        // swallow the link's text.
        QString html = QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(QString::fromLatin1(link.Url.toEncoded(QUrl::FullyEncoded)).toHtmlEscaped(),
                                link.Text.toHtmlEscaped());
        if (const QString kind = KindText(link.Kind); !kind.isEmpty())
            html += QStringLiteral(" (%1)").arg(kind);
        links << QStringLiteral("<li>%1</li>").arg(html);
    }
    if (links.isEmpty())
        return QString();
    return QStringLiteral("<p><b>%1</b></p><ul>").arg(QCoreApplication::translate("ReleaseDetails", "Links:")) +
           links.join(QString()) + QStringLiteral("</ul>");
}

}   // namespace

QString ReleaseDetailsHtml(const TRelease& release, const std::function<TDependencyState(const QString&)>& dependency,
                           const std::function<bool(const QString&)>& folderPresent, bool inCatalogue)
{
    // The same fallback as the table's title column, so a release without a title has one name in
    // both.
    QString html =
        QStringLiteral("<h3>%1</h3>").arg((release.Title.isEmpty() ? release.FileName : release.Title).toHtmlEscaped());
    html +=
        Paragraph(QCoreApplication::translate("ReleaseDetails", "Author:"), release.Authors.join(QStringLiteral(", ")));
    html += Paragraph(QCoreApplication::translate("ReleaseDetails", "File:"), release.FileName);
    // An invalid date becomes an empty value, which makes Paragraph drop the line.
    html += Paragraph(QCoreApplication::translate("ReleaseDetails", "Released:"),
                      release.Date.isValid() ? release.Date.toString(Qt::ISODate) : QString());
    // A negative Bytes means the zip's size is not known, and MaxBytes stands in: with Bytes -1
    // and MaxBytes 5000000 the latter is shown. A size of 0 counts as known.
    // TReleaseTableModel::ShownBytes chooses alike, and the two must stay in step.
    html += Paragraph(QCoreApplication::translate("ReleaseDetails", "Size:"),
                      DataSizeText(release.Bytes >= 0 ? release.Bytes : release.MaxBytes));
    if (!inCatalogue)
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate(
                        "ReleaseDetails",
                        "Installed into this Quake folder, and not in the catalogue: Ostryx knows only what it "
                        "placed, and can play and uninstall it."));
    html += SanitisedDescription(release.DescriptionHtml, release.NotesHtml);
    html += LinksHtml(release);

    QStringList needs;
    // Required releases and game folders share one list, so its heading is added only after both
    // loops have run. The name shown is the one the callback returns, not the id.
    for (const QString& id : release.Requires) {
        const TDependencyState state = dependency(id);
        needs << QStringLiteral("<li>%1</li>")
                     .arg(QCoreApplication::translate("ReleaseDetails", "%1: %2")
                              .arg(state.Name.toHtmlEscaped(), StateText(state.State)));
    }
    for (const QString& folder : release.DependencyFolders)
        needs << QStringLiteral("<li>%1</li>")
                     .arg(QCoreApplication::translate("ReleaseDetails", "%1 (game folder): %2")
                              .arg(folder.toHtmlEscaped(),
                                   folderPresent(folder) ? QCoreApplication::translate("ReleaseDetails", "present")
                                                         : QCoreApplication::translate("ReleaseDetails", "missing")));
    if (!needs.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p><ul>").arg(QCoreApplication::translate("ReleaseDetails", "Needs:")) +
                needs.join(QString()) + QStringLiteral("</ul>");

    // Only the Ignored part of the start is used here; the maps come from ReleaseStartMaps.
    const TReleaseStart start = ReleaseStartArguments(release);
    html += Paragraph(QCoreApplication::translate("ReleaseDetails", "Start maps:"),
                      ReleaseStartMaps(release).join(QStringLiteral(", ")));
    if (!start.Ignored.isEmpty())
        html += Paragraph(QCoreApplication::translate("ReleaseDetails", "Not passed to the engine:"), start.Ignored);
    return html;
}
