// The identifiers of the type library and of the server's private interfaces, defined once from
// the IDL's generated tables.
#include "frontends/com/KelvarinPrivate_i.c"
#include "frontends/com/Kelvarin_i.c"
