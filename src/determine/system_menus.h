// The menus of the VEW systems and of the Vollsysteme: each entry opens the
// method menu for its system (its name, its number count, the kind's folder).
#pragma once

enum class MenuNext;
struct Program;

MenuNext VewSystemMenu(Program& program);
MenuNext VollsystemMenu(Program& program);
