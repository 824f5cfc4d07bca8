// The manufacturer extension as the velk executable binds it: its entry points behind the
// interface the program object calls. Null when the build has no extension.
#pragma once

#include <memory>

#include "tender/exchange/extension_calls.h"

std::unique_ptr<CVelkErweiterung> BindeErweiterung();
