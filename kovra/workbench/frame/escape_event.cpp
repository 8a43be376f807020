/*
 * Defines, once for the program, the event type the header declares.
 */
#include "kovra/workbench/frame/escape_event.h"

wxDEFINE_EVENT(KOVRA_NOTIFY_ESCAPE, workbench::EscapeNotifyEvent);
