#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// A breadth-first search over a puzzle's states, for tests: prove a start solvable, and find the
// fewest moves a playthrough script can replay.  States must be hashable (pack small boards into
// an integer, or pass a hash); puzzles here have at most a few million states.
//
//     auto result = SearchMoves<uint32_t, int>(start,
//         [](uint32_t s) { std::vector<std::pair<int, uint32_t>> next; ...; return next; },
//         [](uint32_t s) { return s == SOLVED; });
//     ASSERT_TRUE(result.solved);   // result.moves replays the solution
template <class Move, class State> struct SearchResult {
    bool solved = false;
    // The search stopped at maxStates before it had seen every reachable state; unsolved then
    // means "not found", not "impossible".
    bool cutShort = false;
    std::vector<Move> moves;
    size_t statesSeen = 0;
};

template <class State, class Move, class Hash = std::hash<State>>
SearchResult<Move, State>
SearchMoves(const State& start, const std::function<std::vector<std::pair<Move, State>>(const State&)>& next,
            const std::function<bool(const State&)>& solved, size_t maxStates = size_t{1} << 22) {
    struct Came {
        std::optional<State> from;
        std::optional<Move> move;
    };
    SearchResult<Move, State> result;
    std::unordered_map<State, Came, Hash> came;
    std::deque<State> frontier;
    came.emplace(start, Came{});
    frontier.push_back(start);
    while (!frontier.empty()) {
        State state = std::move(frontier.front());
        frontier.pop_front();
        if (solved(state)) {
            result.solved = true;
            for (const State* at = &state; came.at(*at).from; at = &*came.at(*at).from)
                result.moves.push_back(*came.at(*at).move);
            std::reverse(result.moves.begin(), result.moves.end());
            break;
        }
        for (auto& [move, to] : next(state)) {
            if (came.contains(to))
                continue;
            if (came.size() >= maxStates) {
                result.cutShort = true;
                continue;
            }
            came.emplace(to, Came{state, move});
            frontier.push_back(std::move(to));
        }
    }
    result.statesSeen = came.size();
    return result;
}
