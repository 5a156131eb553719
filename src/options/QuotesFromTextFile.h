#pragma once
// "&Select Text file ...": the quotes of a text file replace the library of
// the quotes directory. The dialog and the boxes go through the platform
// services, so the command runs without the window.

namespace tavlero::options {

// Asks for a text file and imports it into the library of quotesDirectory.
// A cancel, a path too long to store, a No to replacing the library every
// profile may share, or the quote count's own name changes nothing.
void importQuotesFromTextFile();

}  // namespace tavlero::options
