// The page makers of a calculation's basic inputs (basic data and the pages that follow it),
// registered with the program's page register.
#pragma once

#include <initializer_list>

class CSeitenRegister;
class CZntDialog;

void RegistriereGrunddatenSeiten(CSeitenRegister& reg);

// Draws the group boxes `ids` of `seite` in the highlight colour; the fields inside keep the
// normal text colour.
void HebeGruppenHervor(CZntDialog& seite, std::initializer_list<int> ids);
