// The identifiers of the type library, defined once from the IDL's generated table.
#include "frontends/com/Kelvarin_i.c"
