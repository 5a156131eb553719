/*
 * Defines the logging category that the program's own messages name.
 */
#include "platform/ProgramLog.h"

namespace tavlero {

Q_LOGGING_CATEGORY(programLog, "Tavlero")

}  // namespace tavlero
