#pragma once
// A search over the ball-sorting puzzle's own rules, for the tests and the benchmark.
//
// A board is a list of bars, each its dumplings' kinds from the bottom up. A move takes the top
// run of one kind from a bar (the game lifts the whole run) and needs it to fit whole (at most
// four on a bar) onto an empty bar or a bar whose top is of that kind. The board is solved when
// every bar is empty or holds three or four of one kind.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dangotest {

constexpr size_t CAPACITY = 4;

using Bar = std::vector<int>;
using Board = std::vector<Bar>;

struct Move {
    size_t from = 0;
    size_t to = 0;
};

inline size_t topRun(const Bar& bar) {
    size_t n = bar.empty() ? 0 : 1;
    while (n < bar.size() && bar[bar.size() - 1 - n] == bar.back()) ++n;
    return n;
}

inline bool isUniform(const Bar& bar) {
    return std::all_of(bar.begin(), bar.end(), [&bar](int kind) { return kind == bar.front(); });
}

inline bool isClear(const Board& board) {
    return std::all_of(board.begin(), board.end(),
                       [](const Bar& bar) { return bar.empty() || (bar.size() >= 3 && isUniform(bar)); });
}

inline bool isLegal(const Board& board, const Move& move) {
    if (move.from == move.to || move.from >= board.size() || move.to >= board.size()) return false;
    const Bar& from = board[move.from];
    const Bar& to = board[move.to];
    if (from.empty() || to.size() + topRun(from) > CAPACITY) return false;
    return to.empty() || to.back() == from.back();
}

inline void applyMove(Board& board, const Move& move) {
    Bar& from = board[move.from];
    const size_t run = topRun(from);
    board[move.to].insert(board[move.to].end(), from.end() - static_cast<long>(run), from.end());
    from.resize(from.size() - run);
}

// Legal moves that can help, best first: onto a bar of one kind, then onto any matching top, and
// never a finished bar away nor a whole one-kind bar onto an empty one.
inline std::vector<Move> usefulMoves(const Board& board) {
    std::vector<std::pair<int, Move>> scored;
    for (size_t s = 0; s < board.size(); ++s) {
        const Bar& from = board[s];
        if (from.empty()) continue;
        const size_t run = topRun(from);
        if (run == from.size() && from.size() >= 3) continue;
        for (size_t d = 0; d < board.size(); ++d) {
            const Move move{s, d};
            if (!isLegal(board, move)) continue;
            const Bar& to = board[d];
            if (to.empty() && run == from.size()) continue;
            int value = 0;
            if (!to.empty() && isUniform(to)) value += 10 + static_cast<int>(to.size());
            else if (!to.empty()) value += 4;
            if (run == from.size()) value += 3;
            scored.push_back({-value, move});
        }
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Move> moves;
    for (const auto& entry : scored) moves.push_back(entry.second);
    return moves;
}

inline std::string key(const Board& board) {
    std::vector<std::string> bars;
    for (const Bar& bar : board) bars.emplace_back(bar.begin(), bar.end());
    std::sort(bars.begin(), bars.end());
    std::string out;
    for (const std::string& bar : bars) {
        out += bar;
        out += '|';
    }
    return out;
}

// Depth-first with a set of seen boards; the moves of a solution, or none within `limit` boards.
inline std::optional<std::vector<Move>> solve(const Board& start, size_t limit = 2000000) {
    if (isClear(start)) return std::vector<Move>{};
    struct Frame {
        Board board;
        std::vector<Move> moves;
        size_t next = 0;
    };
    std::unordered_set<std::string> seen{key(start)};
    std::vector<Frame> stack;
    std::vector<Move> path;
    stack.push_back({start, usefulMoves(start), 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.moves.size()) {
            stack.pop_back();
            if (!path.empty()) path.pop_back();
            continue;
        }
        const Move move = top.moves[top.next++];
        Board board = top.board;
        applyMove(board, move);
        if (!seen.insert(key(board)).second) continue;
        if (seen.size() > limit) return std::nullopt;
        path.push_back(move);
        if (isClear(board)) return path;
        std::vector<Move> moves = usefulMoves(board);
        stack.push_back({std::move(board), std::move(moves), 0});
    }
    return std::nullopt;
}

}  // namespace dangotest
