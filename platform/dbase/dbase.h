// dBASE IV tables for the program's product, heat-generator, address and article data.
//
// The data files are real dBASE IV .DBF files (version 0x03, or 0x8B with a .DBT memo file), so
// the tables the programs always shipped open unchanged and files we write open in other dBASE
// readers. Index tags are not kept in .MDX files: every tag is built in memory from its key
// expression when the caller names it (at open, like opening the production index), and a table
// we write has its production-index flag cleared so no reader trusts a stale .MDX.
// Texts are Windows-1252 on disk and UTF-8 in every call; numbers are formatted without the
// locale.
//
// Usage:
//
//   plat::dbase::Context ctx;                       // one per program; holds the error switches
//   ctx.SetMessageHook([](int code, const std::string& msg) { ShowError(msg); });
//   auto table = plat::dbase::Table::Open(ctx, dir + "/ARTIKEL");
//   if (!table) table = plat::dbase::Table::Create(ctx, dir + "/ARTIKEL", fields);
//   table->CreateTags(tags);   // the production index: built in memory from the caller's tag
//                              // list on every open (there is no index file to open or repair)
//   plat::dbase::Field artnr = table->GetField("ARTNR");
//   table->SelectTag("PRIMKEY");
//   if (table->Seek("12345") == plat::dbase::kSuccess) use(artnr.Trimmed());
//   table->AppendBlank(); artnr.Assign("777"); table->Flush();
//
//   plat::dbase::Relation rel(*table);
//   rel.AddSlave(*systems, "STR(SYSNR,10,0)", "PRIMKEY");
//   if (auto lit = plat::dbase::Literal(userText)) rel.SetQuery("ARTNR>=" + *lit);  // never raw
//   else { rel.Vars().Set("USER", userText); rel.SetQuery("ARTNR>=M->USER"); }
//   rel.SetSort("ARTIKEL->ARTBEZ1+ARTIKEL->ARTNR");
//   for (int rc = rel.Top(); rc == plat::dbase::kSuccess; rc = rel.Skip(1)) use(artnr.Trimmed());
//
//   { plat::dbase::SettingsGuard keep(ctx); ctx.errOpen = false; t = Table::Open(ctx, p); }
//
// Every failure is recorded in ctx.errorCode / ctx.errorText (the file named) and shown through
// the hook unless its switch is off; calls return the Status code.
#pragma once

#include "platform/dbase/expression.h"
#include "platform/dbase/relation.h"
#include "platform/dbase/table.h"
#include "platform/dbase/types.h"
