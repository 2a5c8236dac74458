// The menus of the VEW systems and of the Vollsysteme: each entry sets the
// system's name and opens the method menu with the system's number count.
#pragma once

enum class MenuNext;
struct Program;

MenuNext VewSystemMenu(Program& program);
MenuNext VollsystemMenu(Program& program);
