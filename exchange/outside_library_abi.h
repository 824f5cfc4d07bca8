/* Calling convention of the outside libraries the calculation program works with: the project
 * library "ProjectDLL" and the web-portal library "_ZarvWEB". A partner who builds such a library
 * includes this header; it is plain C so that any compiler can.
 *
 * Memory blocks stand in for the movable global memory of the Windows interface. A block the
 * program hands to a library belongs to the program and is valid for the call only. A block a
 * library hands back (ReadBerechnung, GetProjektDaten) is made with malloc (the block and its
 * data separately) and freed by the program with free: every shared object of a process shares
 * one C allocator, so this needs no further export.
 *
 * Texts are zero-terminated Windows-1252. A text buffer the program hands over for filling holds
 * QK_TEXTPUFFER bytes; the program reads at most that many and ignores the rest. The count array
 * of GetAufbau holds QK_MAX_BELEGUNGEN entries. */
#ifndef QK_OUTSIDE_LIBRARY_ABI_H
#define QK_OUTSIDE_LIBRARY_ABI_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QK_TEXTPUFFER 51
#define QK_MAX_BELEGUNGEN 50

typedef struct QkGlobalBlock {
  size_t size;         /* bytes in data */
  unsigned char* data; /* the bytes; may be null when size is 0 */
} QkGlobalBlock;

/* --- project library "ProjectDLL" --- */
typedef void QkWriteBerechnungFn(int anlageId, int* bibliothekWert, int* berechnungId, const QkGlobalBlock* berechnung,
                                 const char* ergebnis1, const char* ergebnis2, int flag1, int flag2);
typedef int QkReadBerechnungFn(int berechnungId, QkGlobalBlock** berechnung);
typedef int QkStartFn(void);
typedef void QkStoppDAOFn(void);
typedef void QkGetAufbauFn(int* art, int* anordnung, int* belegungen, int* anzahlen);
typedef void QkGetWrzVerbFn(int belegung, int position, char* beschreibung, char* hersteller, char* typ,
                            int* brennstoff, double* leistungVoll, double* leistungTeil, char* verbBauart, int* form,
                            double* durchmesser, double* weite2, double* laenge, double* hoehe);
typedef void QkGetSchornFn(char* bauart, int* form, double* durchmesser, double* weite2, double* laenge, double* hoehe);
typedef void QkGetProjektFn(char* eName1, char* eName2, char* eStrasse, char* ePlz, char* eOrt, char* sName1,
                            char* sName2, char* sStrasse, char* sPlz, char* sOrt, char* nummer);

/* --- web-portal library "_ZarvWEB" --- */
typedef void QkGetProjektDatenFn(const char* projektId, QkGlobalBlock** daten);
typedef void QkWriteBerechnugFn(const char* projektId, const QkGlobalBlock* berechnung);
typedef int QkWriteErgebnisFn(const char* projektId, const char* code, const char* label, const char* name,
                              const char* wert, int ok);

#ifdef __cplusplus
}
#endif

#endif
