#include "sessions/SaveHeader.h"

#include "filesystem/ReadOnlyFile.h"
#include "vocabulary/QuakeCharacters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int kMostLeadingLines = 3;   // lines some engines write before the version
constexpr int kClassicSpawnParameters = 16;
constexpr std::size_t kFteSettings = 5;   // the game type, the skill, deathmatch, coop and teamplay, in that order
constexpr int kLargestSkill = 3;
constexpr std::string_view kKills = "kills:";

// The whole lines of a text one by one, each without its line end ("\n", or "\r\n" as text files are written on
// Windows); a last line without its end may be cut short, so it does not count.
class TLines {
public:
    explicit TLines(QByteArrayView text) : FRest(text.data(), std::size_t(text.size())) {}

    std::optional<std::string_view> Next()
    {
        const std::size_t end = FRest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = FRest.substr(0, end);
        FRest.remove_prefix(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view FRest;
};

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The line as a number of that type, blanks around it aside; nothing when it is not one.
template <typename TNumber>
std::optional<TNumber> NumberOf(std::string_view line)
{
    line = Trimmed(line);
    TNumber value{};
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (line.empty() || error != std::errc() || end != line.data() + line.size())
        return std::nullopt;
    return value;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as printf writes one: a sign, digits with at most one point, or "nan" and "inf". Told by its
// characters alone, as every spawn parameter of every save is asked.
bool IsNumber(std::string_view line)
{
    line = Trimmed(line);
    if (line.starts_with('-') || line.starts_with('+'))
        line.remove_prefix(1);
    if (line == "nan" || line == "inf")
        return true;
    bool digits = false;
    bool point = false;
    for (const char c : line) {
        if (c == '.' && !point)
            point = true;
        else if (IsDigit(c))
            digits = true;
        else
            return false;
    }
    return digits;
}

// The skill as the engine takes it from the line: the number, rounded down once a tenth is added.
std::optional<int> SkillOf(std::string_view line)
{
    const std::optional<double> value = NumberOf<double>(line);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    const double skill = std::floor(*value + 0.1);
    if (skill < 0 || skill > kLargestSkill)
        return std::nullopt;
    return int(skill);
}

// A map name as the engine writes it: some text, and no control character.
bool IsMapName(std::string_view line)
{
    if (Trimmed(line).empty())
        return false;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

// The comment with the engine's '_' turned back into blanks and Quake's characters made plain, split at "kills:".
void ReadComment(std::string_view comment, TSaveHeader& header)
{
    QString text(qsizetype(comment.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : comment)
        *out++ = c == '_' ? QChar(u' ') : PlainQuakeCharacter(static_cast<unsigned char>(c));
    const qsizetype kills = text.indexOf(QLatin1StringView(kKills.data(), qsizetype(kKills.size())));
    if (kills < 0) {
        header.Title = text.trimmed();
        return;
    }
    header.Title = text.left(kills).trimmed();
    header.Kills = text.mid(kills + qsizetype(kKills.size())).remove(u' ');
}

void ReadSkillAndMap(std::string_view skillLine, std::string_view mapLine, TSaveHeader& header)
{
    if (!IsMapName(mapLine))
        return;
    header.Skill = SkillOf(skillLine);
    header.Map = QString::fromUtf8(mapLine.data(), qsizetype(mapLine.size()));
}

// Versions 5 and 6: the spawn parameters of the one player, the skill, the map.
void ReadClassicLayout(TLines& lines, TSaveHeader& header)
{
    for (int parameter = 0; parameter < kClassicSpawnParameters; ++parameter) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line || !IsNumber(*line))
            return;
    }
    const std::optional<std::string_view> skill = lines.Next();
    const std::optional<std::string_view> map = lines.Next();
    if (skill && map)
        ReadSkillAndMap(*skill, *map, header);
}

// Version 667: the number of players, each player as a quoted name and its spawn parameters (an absent one as ""
// alone), then the game's settings, then the map. How many parameters a player has is the engine's own choice, so
// the map is the first line after the count that is neither quoted nor a number, and the skill the second of the
// settings before it.
void ReadFteLayout(TLines& lines, TSaveHeader& header)
{
    const std::optional<std::string_view> count = lines.Next();
    if (!count || !NumberOf<int>(*count))
        return;
    std::array<std::string_view, kFteSettings> last;   // the latest lines, as a ring
    std::size_t seen = 0;
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (!line->starts_with('"') && !IsNumber(*line)) {
            if (seen >= kFteSettings)
                ReadSkillAndMap(last[(seen + 1) % kFteSettings], *line, header);
            return;
        }
        last[seen++ % kFteSettings] = *line;
    }
}

}   // namespace

TSaveHeader ParseSaveHeader(QByteArrayView start)
{
    TSaveHeader header;
    TLines lines(start);
    for (int line = 0; line <= kMostLeadingLines; ++line) {
        const std::optional<std::string_view> text = lines.Next();
        if (!text)
            return header;
        const std::optional<int> version = NumberOf<int>(*text);
        if (!version)
            continue;
        const std::optional<std::string_view> comment = lines.Next();
        if (!comment || (*version != 5 && *version != 6 && *version != 667))
            return header;
        ReadComment(*comment, header);
        if (*version == 667)
            ReadFteLayout(lines, header);
        else
            ReadClassicLayout(lines, header);
        return header;
    }
    return header;
}

TSaveHeader ReadSaveHeader(const TReadOnlyFile& save)
{
    char start[kSaveHeaderBytes];
    const qint64 got = save.ReadAt(0, start, kSaveHeaderBytes);
    return got > 0 ? ParseSaveHeader(QByteArrayView(start, got)) : TSaveHeader();
}
