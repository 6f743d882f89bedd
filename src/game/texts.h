// What play writes on the two message lines, in one place for translation. Each entry is a
// message id, translated where it is shown.
#pragma once

#include <string_view>

#include "text/textlist.h"
#include "text/translate.h"

namespace rumona {

// TRANSLATORS: the first message line at start-up (297 pixels at 9 points).
inline constexpr std::string_view welcome = translatable("ルモナ を楽しんでください。 ");
inline constexpr std::string_view editHint =
    // TRANSLATORS: the second message line whenever no match is on and the squares edit the
    // board.
    translatable("試合中でないのでコマ配置の変更が可能です。");
// TRANSLATORS: the first message line when a side has no move and passes.
inline constexpr std::string_view blackPasses = translatable("黒パス");
inline constexpr std::string_view whitePasses = translatable("白パス");
// TRANSLATORS: the result on the first message line at the end of a match.
inline constexpr std::string_view resultDraw = translatable("勝敗！  同点！ ");
inline constexpr std::string_view resultBlackWins = translatable("勝敗！  黒の勝ち！");
inline constexpr std::string_view resultWhiteWins = translatable("勝敗！  白の勝ち！");
// TRANSLATORS: the first message line after the stop command.
inline constexpr std::string_view matchStopped = translatable("試合を中止しました。");

// What screen readers say of play. They are heard, never shown, so they have no width to keep
// to; the most important words come first, because a screen reader stops at the next key.
// TRANSLATORS: said to screen readers after black's move: the first %s is its square (a1 to
// h8), the second how many pieces it turned, in digits. Heard, not shown.
inline constexpr std::string_view blackMoved = translatable("黒 %s、%s 個返りました。");
// TRANSLATORS: said after white's move, as for black.
inline constexpr std::string_view whiteMoved = translatable("白 %s、%s 個返りました。");
// TRANSLATORS: said after every move: black's count of pieces, then white's, in digits.
inline constexpr std::string_view countSaid = translatable("黒 %s、白 %s。");
// TRANSLATORS: said when a side is to move.
inline constexpr std::string_view blackToMove = translatable("黒の番です。");
inline constexpr std::string_view whiteToMove = translatable("白の番です。");
// TRANSLATORS: said when a click falls on a square where the side to move cannot play; %s is
// the square, a1 to h8.
inline constexpr std::string_view cannotPlay = translatable("%s には置けません。");
// TRANSLATORS: said after the text above: the squares where the side to move can play, as
// "c4, d3, e6, f5".
inline constexpr std::string_view legalSquaresSaid = translatable("置ける場所: %s。");

// What the keys of a player who cannot see the window answer (game/speech.cpp), heard only.
// TRANSLATORS: the status key's answer outside a match, in place of whose turn it is: the
// squares edit the board.
inline constexpr std::string_view editingSaid = translatable("盤面の編集中です。");
// TRANSLATORS: the status key, in a match between two people at one board.
inline constexpr std::string_view rivalHuman = translatable("対戦者は人間です。");
// TRANSLATORS: the status key, in a match against the computer: the first %s is the rival
// (Mukuru's owner, Mukuru or Robo, as below), the second the colour it plays, as a square's
// content says it (black, white).
inline constexpr std::string_view rivalSaid = translatable("対戦者は%s（%s）です。");
// TRANSLATORS: the status key, in a match between the two computers: the first %s plays black,
// the second white.
inline constexpr std::string_view spectatorSaid = translatable("観戦中: 黒 %s、白 %s。");
// TRANSLATORS: the computer players by name, put into the status key's answers above: the
// dog's owner, the dog, the robot of the missions.
inline constexpr std::string_view ownerName = translatable("ムクルの飼い主");
inline constexpr std::string_view dogName = translatable("ムクル");
inline constexpr std::string_view robotName = translatable("ロボ");
// TRANSLATORS: the legal squares key's answer: where black can play, as "c4, d3, e6, f5".
inline constexpr std::string_view blackCanPlay = translatable("黒の置ける場所: %s。");
// TRANSLATORS: the same for white.
inline constexpr std::string_view whiteCanPlay = translatable("白の置ける場所: %s。");
// TRANSLATORS: the legal squares key's answer when black has no legal move: a pass follows.
inline constexpr std::string_view blackCannotPlay = translatable("黒の置ける場所はありません。");
// TRANSLATORS: the same for white.
inline constexpr std::string_view whiteCannotPlay = translatable("白の置ける場所はありません。");
// TRANSLATORS: the legal squares key's answer outside a match.
inline constexpr std::string_view noMatchSaid =
    translatable("試合中ではないので、置ける場所はありません。");
// TRANSLATORS: the board key reads each row, or several rows alike, as runs of squares alike:
// a run of more than one square, from its first square to its last and then what they hold
// (a square's content, as empty or black). A run of one square is its name and content.
inline constexpr std::string_view runSaid = translatable("%s から %s %s");
// TRANSLATORS: the board key: one row as a sentence; %s is its runs, as
// "a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き".
inline constexpr std::string_view rowSaid = translatable("%s。");
// TRANSLATORS: the last move key's answer before the match's first move.
inline constexpr std::string_view noMoveYet = translatable("まだ手はありません。");
// TRANSLATORS: the history key reads up to ten moves, oldest first, as "黒 d3、白 c3、黒 c4。":
// one move of black, %s its square (a1 to h8).
inline constexpr std::string_view blackPlayed = translatable("黒 %s");
// TRANSLATORS: the same for white.
inline constexpr std::string_view whitePlayed = translatable("白 %s");
// TRANSLATORS: what stands between two moves of the history key's answer.
inline constexpr std::string_view playedBetween = translatable("、");
// TRANSLATORS: said in a match between the two computers, in place of every move, after every
// tenth: %s is the number of moves made, in digits; the counts follow.
inline constexpr std::string_view movesMadeSaid = translatable("%s 手目。");
// TRANSLATORS: the spectator key's answer: from now on every move of a match between the two
// computers is said.
inline constexpr std::string_view everyMoveSaid = translatable("観戦: すべての手を読み上げます。");
// TRANSLATORS: the spectator key's answer the other way: every tenth move is said, with the
// counts, and the result.
inline constexpr std::string_view tenthMoveSaid = translatable("観戦: 10 手ごとに読み上げます。");
// TRANSLATORS: said when an arrow key would leave the board: the focus stays where it is.
inline constexpr std::string_view edgeSaid = translatable("端");
// TRANSLATORS: said after the board reset command.
inline constexpr std::string_view boardResetSaid = translatable("盤面を初期化しました。");

// The game's own texts, for its list of every text.
constexpr void listGameTexts(TextList& list) {
    for (const std::string_view text : {welcome, editHint, blackPasses, whitePasses, resultDraw,
                                        resultBlackWins, resultWhiteWins, matchStopped})
        list.add(text);
    for (const std::string_view text :
         {blackMoved,    whiteMoved,       countSaid,       blackToMove, whiteToMove,
          cannotPlay,    legalSquaresSaid, editingSaid,     rivalHuman,  rivalSaid,
          spectatorSaid, ownerName,        dogName,         robotName,   blackCanPlay,
          whiteCanPlay,  blackCannotPlay,  whiteCannotPlay, noMatchSaid, runSaid,
          rowSaid,       noMoveYet,        blackPlayed,     whitePlayed, playedBetween,
          movesMadeSaid, everyMoveSaid,    tenthMoveSaid,   edgeSaid,    boardResetSaid})
        list.add(text, Heard::Yes);
}

}  // namespace rumona
