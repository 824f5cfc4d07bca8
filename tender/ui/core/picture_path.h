// Where the product picture of an article line lies: the article database's folder, "BMP", the
// product line's folder by system number, and the line's match code in lower case with ".bmp".
//
// The match code is edited by users (special components, the match-code overlay), so it must be
// a plain file-name component: one with a separator, "..", a control character or nothing at all
// names no picture. Folder and file names are matched without regard to case, as the picture
// folders come from systems that ignore it.
#pragma once

#include <optional>
#include <string>

namespace velkui {

// The product line's picture folder for a tender system number; empty for a system without one.
std::string BildOrdner(int sysNr);
// The picture's path as the layout names it ("<db>/BMP/<folder>/<match>.bmp"; without a folder
// the name follows "BMP/" directly); none when the match code is no plain file-name component.
std::optional<std::string> BildPfad(const std::string& datenbankOrdner, int sysNr, const std::string& matchCode);
// The existing file of that path, each part matched without regard to case; none when there is
// no such file.
std::optional<std::string> FindeBild(const std::string& datenbankOrdner, int sysNr, const std::string& matchCode);

}  // namespace velkui
