#pragma once

#include <vector>

// A code entered one symbol at a time: keypad keys, digit buttons, lamps repeated after a show.
//
// Judged at the end (keypads, digit panels): entries are taken until the code's length, then
// Enter says Full and takes nothing more until the puzzle calls Judge (at once, or after its
// pause); a wrong code clears the entries for a new attempt.
// Judged at each entry (the light-sequence machine): a wrong symbol is Wrong at once and clears
// the attempt; the last right one is Right.
//
// With a show phase (the machine plays the sequence first), StartShow hands out the sequence
// and entries are ignored until EndShow.  Once Right, everything is ignored until Reset.
//
//     switch (code.Enter(key->number)) {
//         case CodeEntry::Result::Full: Judge(); break;        // or Invoke("Check", 1, ...)
//         ...
//     }
class CodeEntry {
public:
    enum class Judging { AtEnd, EachEntry };
    enum class Result { Ignored, Accepted, Full, Wrong, Right };

    explicit CodeEntry(std::vector<int> code, Judging judging = Judging::AtEnd);

    Result Enter(int symbol);
    // AtEnd: Right or Wrong once full (Wrong clears the attempt); Ignored before.
    Result Judge();
    // A new attempt; also lifts a solve (a script that locks the code again).
    void Reset();
    // The skip: the code counts as entered and right.
    void Solve();

    const std::vector<int>& StartShow();
    void EndShow() { showing_ = false; }

    const std::vector<int>& code() const { return code_; }
    const std::vector<int>& entered() const { return entered_; }
    bool showing() const { return showing_; }
    bool solved() const { return solved_; }

private:
    std::vector<int> code_;
    Judging judging_;
    std::vector<int> entered_;
    bool showing_ = false;
    bool solved_ = false;
};
