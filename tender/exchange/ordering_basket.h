// The ordering basket: the article list of a tender as the ordering program reads it.
//
// One line of XML without declaration, in UTF-8, with every text escaped, so designations with
// any character and article numbers with "&" or "<" arrive as they stand.
#pragma once

#include <cstddef>
#include <string>

class CVELKDoc;

namespace velk {

// The unit price in cents, cut (not rounded) on the decimal value: 12.349 gives 1234, 19.99
// gives 1999 (the binary value 19.98999... must not lose a cent).
long long PreisInCent(double preis);
// The first `zeichen` characters (not bytes) of a UTF-8 text.
std::string Kuerze(const std::string& text, std::size_t zeichen);
// "&", "<", ">" and '"' as entities.
std::string XmlText(const std::string& text);
// The basket of a tender: every line with a quantity above 0 that is no alternative, of every
// section with quantities that is no alternative.
std::string UlmoWarenkorb(const CVELKDoc& doc);
// The portal file "pi_qkw4705.ini" in the user's configuration folder.
std::string PortalDatei();
// Writes the project number and the path of a tender file just read or stored into the portal
// file.
void WritePortInfo(const std::string& projektNr, const std::string& pfad);

}  // namespace velk
