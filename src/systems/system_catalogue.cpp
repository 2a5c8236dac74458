/*
 * Joins menu key and title, dropping at most one closing blank.
 */
#include "systems/system_catalogue.h"

std::string SystemMenuText(char key, std::string_view title) {
  if (title.ends_with(' ')) title.remove_suffix(1);
  return std::string(1, key) + "." + std::string(title);
}
