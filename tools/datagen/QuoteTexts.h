#pragma once
// The texts of the shipped quote library, in the order they are stored.

#include <QStringList>

namespace tavlero::datagen {

QStringList shippedQuoteTexts();

}  // namespace tavlero::datagen
