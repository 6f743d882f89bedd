// The run of seven missions against the robot: each mission's board, title, objective and
// goal, and the judgement at the end of its match.
#pragma once

#include <array>
#include <string_view>

#include "board/board.h"
#include "text/textlist.h"
#include "text/translate.h"

namespace rumona {

inline constexpr int missionCount = 7;

inline constexpr std::string_view allMissionsComplete =
    // TRANSLATORS: the two message lines after the seventh mission is won.
    translatable("ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。");
inline constexpr std::string_view allMissionsVerdict =
    translatable("あなたのリバースの腕はプロ級です。");
// TRANSLATORS: the first message line when a mission's goal is missed.
inline constexpr std::string_view missionFailed = translatable("ミッション失敗");
// TRANSLATORS: the robot's banner as screen readers say it, before the objective; %s is the
// mission's number in ASCII digits, 1 to 7. Heard, not shown: full-width letters would be
// spelt out.
inline constexpr std::string_view missionTitleSaid = translatable("ミッション %s。");
// TRANSLATORS: said to screen readers when a mission's goal is met, before the next banner;
// the window shows the next banner only.
inline constexpr std::string_view missionAccomplished = translatable("ミッション成功。");
// TRANSLATORS: said to screen readers after the seventh mission, in place of the full-width
// first line, before the verdict.
inline constexpr std::string_view allMissionsCompleteSaid = translatable("全ミッション達成。");

// What black must hold at the end of a mission's match: more pieces than white, all 64
// squares, at least 15 pieces, or every white piece gone.
enum class Goal : int { Defeat, All64, Fifteen, WipeOut };

// The title and the objective are message ids, translated where shown. Each title is a text of
// its own, so that a catalogue writes its number in the digits its letters go with.
struct Mission {
    std::string_view title;
    std::string_view objective;
    Goal goal;
    Rows rows;
};

// Each board is laid out as it stands, row 1 at the top.
// clang-format off
inline constexpr std::array<Mission, missionCount> missions{{
    // TRANSLATORS: the robot's banner, first message line: the mission's title, its number in
    // full-width letters and digits as the Japanese window shows them.
    {translatable("ＭＩＳＳＩＯＮ １"),
    // TRANSLATORS: the robot's banner, second message line: the mission's objective, in the
    // robot's clipped voice.
    translatable("ワタシヲタオセ。"), Goal::Defeat, {
        "20000000",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {translatable("ＭＩＳＳＩＯＮ ２"), translatable("コマ６４マイトレ。"), Goal::All64, {
        "00200200",
        "02022020",
        "20000002",
        "02100120",
        "00200200",
        "02011020",
        "20000002",
        "02022020",
    }},
    {translatable("ＭＩＳＳＩＯＮ ３"), translatable("コマ１５マイイジョウトレ。"), Goal::Fifteen, {
        "22222222",
        "20000002",
        "20000002",
        "20021002",
        "20012002",
        "20000002",
        "20000002",
        "22222222",
    }},
    {translatable("ＭＩＳＳＩＯＮ ４"), translatable("ワタシヲタオセ。"), Goal::Defeat, {
        "20000002",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "20000002",
    }},
    {translatable("ＭＩＳＳＩＯＮ ５"), translatable("ワタシヲタオセ。"), Goal::Defeat, {
        "00000000",
        "00000000",
        "00000000",
        "00020000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {translatable("ＭＩＳＳＩＯＮ ６"), translatable("シロヲスベテケセ。"), Goal::WipeOut, {
        "00000000",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {translatable("ＭＩＳＳＩＯＮ ７"), translatable("ワタシヲタオセ。"), Goal::Defeat, {
        "02222220",
        "20000002",
        "20000002",
        "20021002",
        "20012002",
        "20000002",
        "20000002",
        "02222220",
    }},
}};
// clang-format on

constexpr bool achieved(Goal goal, Counts counts) {
    const int b = counts.black;
    const int w = counts.white;
    switch (goal) {
        case Goal::Defeat: return b > w;
        case Goal::All64: return b >= 64;
        case Goal::Fifteen: return b >= 15;
        case Goal::WipeOut: return w == 0;
    }
    return false;
}

// The missions' texts, for the game's list of every text.
constexpr void listMissionTexts(TextList& list) {
    for (const std::string_view text : {allMissionsComplete, allMissionsVerdict, missionFailed})
        list.add(text);
    for (const std::string_view text :
         {missionTitleSaid, missionAccomplished, allMissionsCompleteSaid})
        list.add(text, Heard::Yes);
    for (const Mission& mission : missions) {
        list.add(mission.title);
        list.add(mission.objective);
    }
}

}  // namespace rumona
