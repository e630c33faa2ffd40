#include "catalogue/XmlCatalogue.h"

#include "catalogue/RecordText.h"
#include "catalogue/SafeNames.h"

#include <QCoreApplication>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

constexpr qsizetype Md5Digits = 32;
// A size in KiB beyond any zip, and small enough that the bytes it allows stay far from overflow.
constexpr qint64 LargestKiB = qint64(1) << 40;

QString TypeWord(QStringView type)
{
    if (type == u"1")
        return QStringLiteral("map");
    if (type == u"2")
        return QStringLiteral("mod");
    return QString();
}

// Walks the document element by element, keeping count of the nesting, so that every element, skipped ones
// included, is held to the nesting limit.
class TXmlCatalogueReader {
public:
    explicit TXmlCatalogueReader(const QByteArray& document) : FXml(document) {}

    TCatalogueReading Read()
    {
        TCatalogueReading reading;
        if (NextChild(0)) {
            if (FXml.name() != u"files")
                Fail(QCoreApplication::translate("Catalogue", "The XML catalogue's root element is <%1>, not <files>.")
                         .arg(FXml.name()));
            while (NextChild(1)) {
                if (FXml.name() == u"file")
                    ReadFile(reading.Releases);
            }
        }
        // The root's end is not the document's end: reading on finds errors in what follows
        // </files>. After a failure atEnd is already true and nothing more is read.
        while (!FXml.atEnd())
            Next();
        // Fail makes hasError true as well, so FError is asked first and its message stands
        // without the line number.
        if (!FError.isEmpty())
            reading.Error = FError;
        else if (FXml.hasError())
            reading.Error = QCoreApplication::translate("Catalogue", "The XML catalogue cannot be read: %1 (line %2).")
                                .arg(FXml.errorString(), QString::number(FXml.lineNumber()));
        return reading;
    }

private:
    QXmlStreamReader FXml;
    int FDepth = 0;   // elements open around the reader's position
    QString FError;   // a refusal of this reader's own, which the XML reader reports as a custom error

    // Keeps the first refusal. raiseError makes the current token invalid and atEnd true, which is
    // what ends the loops of the callers.
    void Fail(const QString& error)
    {
        if (FError.isEmpty())
            FError = error;
        FXml.raiseError(error);
    }

    void Next()
    {
        switch (FXml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++FDepth > MaxCatalogueNesting)
                Fail(QCoreApplication::translate("Catalogue", "The catalogue is nested deeper than %1 levels.")
                         .arg(MaxCatalogueNesting));
            break;
        case QXmlStreamReader::EndElement:
            --FDepth;
            break;
        // The DTD precedes the root element, so the refusal comes before an entity can be used in
        // the content.
        case QXmlStreamReader::DTD:
            if (!FXml.entityDeclarations().isEmpty())
                Fail(QCoreApplication::translate("Catalogue",
                                                 "The XML catalogue declares entities, which a catalogue never has."));
            break;
        default:
            break;
        }
    }

    // Moves to the next child of the open element at `depth` (0: the document), passing over text and deeper
    // elements; false once that element has ended or the document has failed.
    bool NextChild(int depth)
    {
        while (!FXml.atEnd()) {
            Next();
            if (FXml.isStartElement() && FDepth == depth + 1)
                return true;
            if (FXml.isEndElement() && FDepth < depth)
                return false;
        }
        return false;
    }

    // The text of the element just opened, that of elements inside it included, without blanks around it.
    QString Text()
    {
        // Call this right after a start tag. It stops on the matching end tag, so NextChild goes
        // on with the next sibling; "<title>A <b>B</b></title>" gives "A B".
        const int depth = FDepth;
        QString text;
        while (!FXml.atEnd()) {
            Next();
            if (FXml.isCharacters())
                text += FXml.text();
            else if (FXml.isEndElement() && FDepth < depth)
                break;
        }
        return text.trimmed();
    }

    void ReadFile(QVector<TRelease>& releases)
    {
        TRelease release;
        release.Id = FXml.attributes().value(QLatin1String("id")).toString();
        release.Type = TypeWord(FXml.attributes().value(QLatin1String("type")));
        release.ChecksumKind = TChecksumKind::Md5;
        const int depth = FDepth;
        while (NextChild(depth)) {
            // A view that holds only until the stream moves, so it must not be read after Text or
            // another reading call.
            const QStringView name = FXml.name();
            if (name == u"author") {
                if (QString author = Text(); !author.isEmpty())
                    release.Authors.append(std::move(author));
            } else if (name == u"title") {
                release.Title = Text();
            } else if (name == u"md5sum") {
                release.Checksum = LowerHex(Text(), Md5Digits).value_or(QByteArray());
            } else if (name == u"size") {
                // One KiB more is allowed for a size that was rounded down: 5 gives (5 + 1) * 1024
                // = 6144 bytes. A text that is no such count leaves MaxBytes as it was.
                if (std::optional<qint64> kib = DecimalCount(Text(), LargestKiB))
                    release.MaxBytes = (*kib + 1) * 1024;
            } else if (name == u"date") {
                release.Date = DottedDate(Text());
            } else if (name == u"description") {
                release.DescriptionHtml = Text();
            } else if (name == u"techinfo") {
                ReadTechInfo(release);
            }
        }
        // The id is about to become a file name and part of a URL, so it is checked first. A
        // release that fails here is left out without an error.
        if (!IsSafeFileName(release.Id) || release.Checksum.isEmpty())
            return;
        release.FileName = release.Id + QStringLiteral(".zip");
        release.Urls = {QStringLiteral("https://www.quaddicted.com/filebase/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(release.FileName))};
        releases.append(std::move(release));
    }

    void ReadTechInfo(TRelease& release)
    {
        const int depth = FDepth;
        while (NextChild(depth)) {
            const QStringView name = FXml.name();
            if (name == u"zipbasedir") {
                release.ZipBaseDir = Text();
            } else if (name == u"commandline") {
                release.CommandLine = Text();
            } else if (name == u"startmap") {
                if (QString map = Text(); !map.isEmpty())
                    release.StartMaps.append(std::move(map));
            } else if (name == u"requirements") {
                ReadRequirements(release);
            }
        }
    }

    void ReadRequirements(TRelease& release)
    {
        const int depth = FDepth;
        while (NextChild(depth)) {
            const QString id = FXml.attributes().value(QLatin1String("id")).toString();
            if (FXml.name() == u"file" && IsSafeFileName(id))
                release.Requires.append(id);
        }
    }
};

}   // namespace

TCatalogueReading ReadXmlCatalogue(const QByteArray& document)
{
    return TXmlCatalogueReader(document).Read();
}
