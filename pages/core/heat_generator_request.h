// The e-mail request for an appliance missing from the heat-generator database: the letter with
// the appliance's data and the user's address, and the message handed to the mail program.
#pragma once

#include <string>

#include "platform/mail/mail.h"

class CWaerme;

namespace waerme {

// The address the request goes to: [WRZ] "Email", else the placeholder of the shipped settings.
inline constexpr const char* kAnfrageAdresseVorgabe = "wdb-anfrage@example.org";
std::string AnfrageAdresse();

struct AnfrageAbsender {
  std::string name1, name2, strasse, plzort, tel;
};

// The body lines "label : value[ / part load]unit\n" of the appliance `w`; `anlagenart` 1 is an
// open fireplace; `mehrfach` a multiple occupancy (adds the appliance kind).
std::string AnfrageZeilen(CWaerme& w, int anlagenart, bool mehrfach);

// The whole letter: the text around the body lines, the version line "name (version/db)" and the
// signature with the user's address.
std::string AnfrageBrief(CWaerme& w, int anlagenart, bool mehrfach, const AnfrageAbsender& absender,
                         const std::string& versionszeile);

// The message for the mail program: subject, letter, one recipient, read receipt asked for.
plat::MailMessage AnfrageNachricht(const std::string& brief, const std::string& adresse);

}  // namespace waerme
