#include "app/catalogue/ReleaseDetails.h"

#include "app/catalogue/ReleaseTableModel.h"
#include "catalogue/HtmlSanitiser.h"
#include "catalogue/StartCommand.h"

namespace {

QString Paragraph(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : QStringLiteral("<p><b>%1:</b> %2</p>").arg(label, value.toHtmlEscaped());
}

QString StateText(TDependencyState::TState state)
{
    switch (state) {
    case TDependencyState::Installed:
        return QStringLiteral("installed");
    case TDependencyState::Missing:
        return QStringLiteral("not installed");
    case TDependencyState::Unknown:
        break;
    }
    return QStringLiteral("not in the catalogue");
}

}   // namespace

QString ReleaseDetailsHtml(const TRelease& release, const std::function<TDependencyState(const QString&)>& dependency,
                           const std::function<bool(const QString&)>& folderPresent)
{
    QString html =
        QStringLiteral("<h3>%1</h3>").arg((release.Title.isEmpty() ? release.FileName : release.Title).toHtmlEscaped());
    html += Paragraph(QStringLiteral("Author"), release.Authors.join(QStringLiteral(", ")));
    html += Paragraph(QStringLiteral("File"), release.FileName);
    html +=
        Paragraph(QStringLiteral("Released"), release.Date.isValid() ? release.Date.toString(Qt::ISODate) : QString());
    html += Paragraph(QStringLiteral("Size"), SizeText(release.Bytes >= 0 ? release.Bytes : release.MaxBytes));
    html += SanitisedHtml(release.DescriptionHtml);
    for (const QString& note : release.NotesHtml)
        html += QStringLiteral("<p>") + SanitisedHtml(note) + QStringLiteral("</p>");

    QStringList needs;
    for (const QString& id : release.Requires) {
        const TDependencyState state = dependency(id);
        needs << QStringLiteral("<li>%1: %2</li>").arg(state.Name.toHtmlEscaped(), StateText(state.State));
    }
    for (const QString& folder : release.DependencyFolders)
        needs << QStringLiteral("<li>%1 (game folder): %2</li>")
                     .arg(folder.toHtmlEscaped(),
                          folderPresent(folder) ? QStringLiteral("present") : QStringLiteral("missing"));
    if (!needs.isEmpty())
        html += QStringLiteral("<p><b>Needs:</b></p><ul>") + needs.join(QString()) + QStringLiteral("</ul>");

    const TReleaseStart start = ReleaseStartArguments(release);
    html += Paragraph(QStringLiteral("Start maps"), ReleaseStartMaps(release).join(QStringLiteral(", ")));
    if (!start.Ignored.isEmpty())
        html += Paragraph(QStringLiteral("Not passed to the engine"), start.Ignored);
    return html;
}
