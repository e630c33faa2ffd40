#include "sessions/SaveHeader.h"

#include "filesystem/ReadOnlyFile.h"
#include "vocabulary/QuakeCharacters.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr int kMostLeadingLines = 3;   // lines some engines write before the version
constexpr int kClassicSpawnParameters = 16;
constexpr int kFtePlayersSettings = 5;   // the game type, the skill, deathmatch, coop and teamplay, in that order
constexpr int kLargestSkill = 3;
constexpr std::string_view kKills = "kills:";

// The whole lines of the text, each without its line end ("\n", or "\r\n" as text files are written on Windows).
std::vector<std::string_view> WholeLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The line as a whole number or a number as printf's "%f" writes it; nothing when it is neither.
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

bool IsNumber(std::string_view line)
{
    return NumberOf<double>(line).has_value();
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
    QString text;
    text.reserve(qsizetype(comment.size()));
    for (const char c : comment)
        text += c == '_' ? QChar(u' ') : PlainQuakeCharacter(static_cast<unsigned char>(c));
    const qsizetype kills = text.indexOf(QLatin1StringView(kKills.data(), qsizetype(kKills.size())));
    if (kills < 0) {
        header.Title = text.trimmed();
        return;
    }
    header.Title = text.left(kills).trimmed();
    for (const QChar c : QStringView(text).mid(kills + qsizetype(kKills.size()))) {
        if (c != u' ')
            header.Kills += c;
    }
}

void ReadSkillAndMap(std::string_view skillLine, std::string_view mapLine, TSaveHeader& header)
{
    if (!IsMapName(mapLine))
        return;
    header.Skill = SkillOf(skillLine);
    header.Map = QString::fromUtf8(mapLine.data(), qsizetype(mapLine.size()));
}

// Versions 5 and 6: the spawn parameters of the one player, the skill, the map.
void ReadClassicLayout(const std::vector<std::string_view>& lines, std::size_t first, TSaveHeader& header)
{
    const std::size_t skill = first + kClassicSpawnParameters;
    if (lines.size() <= skill + 1)
        return;
    for (std::size_t line = first; line < skill; ++line) {
        if (!IsNumber(lines[line]))
            return;
    }
    ReadSkillAndMap(lines[skill], lines[skill + 1], header);
}

// Version 667: the number of players, each player as a quoted name and its spawn parameters (an absent one as ""
// alone), then the game's settings, then the map. How many parameters a player has is the engine's own choice, so
// the map is the first line after the count that is neither quoted nor a number, and the skill the second of the
// settings before it.
void ReadFteLayout(const std::vector<std::string_view>& lines, std::size_t first, TSaveHeader& header)
{
    if (lines.size() <= first || !NumberOf<int>(lines[first]))
        return;
    for (std::size_t line = first + 1; line < lines.size(); ++line) {
        if (lines[line].starts_with('"') || IsNumber(lines[line]))
            continue;
        if (line >= first + 1 + kFtePlayersSettings)
            ReadSkillAndMap(lines[line - kFtePlayersSettings + 1], lines[line], header);
        return;
    }
}

}   // namespace

TSaveHeader ParseSaveHeader(QByteArrayView start)
{
    const std::vector<std::string_view> lines = WholeLines(std::string_view(start.data(), std::size_t(start.size())));
    TSaveHeader header;
    for (std::size_t line = 0; line < lines.size() && line <= kMostLeadingLines; ++line) {
        const std::optional<int> version = NumberOf<int>(lines[line]);
        if (!version)
            continue;
        const std::size_t comment = line + 1;
        if (comment >= lines.size() || (*version != 5 && *version != 6 && *version != 667))
            return header;
        ReadComment(lines[comment], header);
        if (*version == 667)
            ReadFteLayout(lines, comment + 1, header);
        else
            ReadClassicLayout(lines, comment + 1, header);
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
