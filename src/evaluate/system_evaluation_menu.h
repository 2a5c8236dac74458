// What the evaluation menus of the VEW systems and of the Vollsysteme share:
// the system menu itself and the face of a system's sub-menu.
#pragma once

#include <span>
#include <string_view>

enum class MenuNext;
struct EvaluationKind;
struct Program;
struct SystemDefinition;

// The menu of the systems until Esc: each entry is the key and the system's
// heading; a chosen system is evaluated.
MenuNext RunSystemEvaluationMenu(Program& program, std::string_view title, std::span<const SystemDefinition> systems,
                                 MenuNext (*evaluate)(Program& program, const SystemDefinition&));

// Frame, the system's heading on row 5, its number of system numbers on
// row 20 and the info lines.
void DrawSystemSubMenu(Program& program, const EvaluationKind& kind);
