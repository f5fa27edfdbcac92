/*
 * Turns one macro list of step names into both an enum and a table of strings, so that the two
 * cannot drift apart. TM_MILESTONES applies whatever macro it is given to each name in turn; the
 * first expansion makes the enumerators and the second the texts. Both follow the order of the
 * list, so an enumerator's number is also the index of its text, which MilestoneName uses for the
 * lookup. To add a step, add one entry to the list and nothing else.
 */
#pragma once

#include <array>
#include <string_view>

// The named steps of levels 1 to 12 that analytics reports, one per important moment of a
// level's story, in one list: a level script names its steps from here (a misspelt step does
// not compile) and never writes the event names itself.
#define TM_MILESTONES(X)                                                                                     \
    X(Level1_GetCoconut)                                                                                     \
    X(Level1_GetHandle)                                                                                      \
    X(Level1_LowerBars)                                                                                      \
    X(Level1_SolveStonePuzzle)                                                                               \
    X(Level1_GiveCoconut)                                                                                    \
    X(Level1_UseKey)                                                                                         \
    X(Level2_UsePuzzlePiece)                                                                                 \
    X(Level2_SolveCylinderPuzzle)                                                                            \
    X(Level2_GetHelmet)                                                                                      \
    X(Level2_GiveMonocle)                                                                                    \
    X(Level2_SolveLockNumberPuzzle)                                                                          \
    X(Level2_UseGem)                                                                                         \
    X(Level2_OpenShaft)                                                                                      \
    X(Level3_SolveDoorLockPuzzle)                                                                            \
    X(Level3_SolveChestLockPuzzle)                                                                           \
    X(Level3_GetWrench)                                                                                      \
    X(Level3_UseCrowbar)                                                                                     \
    X(Level3_OpenSubmarineHatch)                                                                             \
    X(Level4_GetUmbrella)                                                                                    \
    X(Level4_GiveUmbrella)                                                                                   \
    X(Level4_UseWoodenBar)                                                                                   \
    X(Level4_SolveDoorLockpickPuzzle)                                                                        \
    X(Level4_PlaceBothTiles)                                                                                 \
    X(Level4_SolveElectricitySwitchPuzzle)                                                                   \
    X(Level5_GetMirror)                                                                                      \
    X(Level5_GetTelescope)                                                                                   \
    X(Level5_UseMirror)                                                                                      \
    X(Level5_UseTelescope)                                                                                   \
    X(Level5_SolveSafePuzzle)                                                                                \
    X(Level5_SolveDeskSymbolsPuzzle)                                                                         \
    X(Level5_GetRope)                                                                                        \
    X(Level5_GetLightbulb)                                                                                   \
    X(Level5_UseLightbulb)                                                                                   \
    X(Level5_SolveColorPuzzle)                                                                               \
    X(Level5_PlaceLadder)                                                                                    \
    X(Level6_GiveCloth)                                                                                      \
    X(Level6_UseTelephone)                                                                                   \
    X(Level6_UseMetalDetector)                                                                               \
    X(Level6_SolveBlackboardPuzzle)                                                                          \
    X(Level6_SolvePianoDoorPuzzle)                                                                           \
    X(Level6_LowerPiano)                                                                                     \
    X(Level6_SolveFuseMachinePuzzle)                                                                         \
    X(Level6_UseShovel)                                                                                      \
    X(Level7_SolveHexagonTablePuzzle)                                                                        \
    X(Level7_SolveControllerPuzzle)                                                                          \
    X(Level7_SolveDoorSymbolPuzzle)                                                                          \
    X(Level8_SolveColorTablePuzzle)                                                                          \
    X(Level8_GiveMonkTea)                                                                                    \
    X(Level8_SolveDoorSymbolPuzzle)                                                                          \
    X(Level9_SolveArrowPuzzle)                                                                               \
    X(Level9_SolveMemoryBoxPuzzle)                                                                           \
    X(Level9_UseFirstSliderPuzzle)                                                                           \
    X(Level9_SolveSecondSliderPuzzle)                                                                        \
    X(Level9_SolveThirdSliderPuzzle)                                                                         \
    X(Level10_SolveCupPuzzle)                                                                                \
    X(Level10_SolveMixerPuzzle)                                                                              \
    X(Level10_SolveBlackPhonePuzzle)                                                                         \
    X(Level10_SolveDoorKeycodePuzzle)                                                                        \
    X(Level11_SolveLightsPuzzle)                                                                             \
    X(Level11_SolveFirstDoorLockPuzzle)                                                                      \
    X(Level11_SolveSecondDoorLockPuzzle)                                                                     \
    X(Level11_SolveCabinetPuzzle)                                                                            \
    X(Level11_SolveThirdDoorLockPuzzle)                                                                      \
    X(Level11_SolveFinalDoorLockPuzzle)                                                                      \
    X(Level12_UseRemoteFireButton)                                                                           \
    X(Level12_SolveMemoryWallPuzzle)                                                                         \
    X(Level12_UseBurningLog)                                                                                 \
    X(Level12_GetFirstHexPuzzlePiece)                                                                        \
    X(Level12_GetSecondHexPuzzlePiece)                                                                       \
    X(Level12_SolveHexColumnPuzzles)                                                                         \
    X(Level12_UseRemoteWaterButton)                                                                          \
    X(Level12_SolveHexLockDoorPuzzle)                                                                        \
    X(Level12_SolveHexRotatorPuzzle)                                                                         \
    X(Level12_UseRemoteHeliButton)

// The enumerators number themselves from 0 in list order: Level1_GetCoconut is 0, Level1_GetHandle
// is 1, and Level2_UsePuzzlePiece, after the six steps of level 1, is 6. A step inserted in the
// middle moves all later numbers up by one, so the numbers are good only within one build and must
// not be stored. The names do not move, but renaming an entry also changes the event name that is
// reported.
enum class Milestone {
// Each entry must be a valid identifier and occur only once, since a repeated enumerator does not
// compile. In the list itself each line but the last ends in a backslash; a line comment placed
// there would swallow the entries after it, because lines are joined before comments are removed.
#define TM_MILESTONE_ENUM(name) name,
    // The expansion leaves a comma after the last name, which C++ accepts in an enum and in a
    // braced initializer alike. The helper macro is undefined right after its use, while
    // TM_MILESTONES stays defined for whoever includes this header.
    TM_MILESTONES(TM_MILESTONE_ENUM)
#undef TM_MILESTONE_ENUM
};

// Every milestone's event name, in the order of the list.
inline constexpr std::array MILESTONE_NAMES = {
#define TM_MILESTONE_NAME(name) std::string_view(#name),
    TM_MILESTONES(TM_MILESTONE_NAME)
#undef TM_MILESTONE_NAME
};

// The text is the enumerator's own spelling, made by the # operator: Level1_UseKey gives
// "Level1_UseKey". The table's length is deduced from the list, so it needs no count to maintain.
// The returned view points into a string literal, which lives as long as the program, so callers
// may keep it without copying.
constexpr std::string_view MilestoneName(Milestone milestone) {
    // The cast is needed because an enum class does not convert to an index by itself. The index
    // is not checked at run time: each named enumerator has its entry, but a number cast to
    // Milestone from elsewhere must lie within the list. In a constant expression an index outside
    // the table is rejected by the compiler.
    return MILESTONE_NAMES[static_cast<size_t>(milestone)];
}
