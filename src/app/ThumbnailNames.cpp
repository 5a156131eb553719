/*
 * Turns two constant tables, one of number runs that share a name and one of single numbers with
 * their own name, into a flat array that can be indexed by thumbnail number. FillThumbnailNames
 * empties the array, spreads the runs over it and then writes the single entries. The array itself
 * lives in thumbnailNames() and holds empty texts until the fill has run, so the fill has to come
 * before the first lookup. Between them the two tables name each number from 1 to 452 exactly
 * once.
 */
#include "app/ThumbnailNames.h"

namespace tavlero {
namespace {

// A run of consecutive thumbnail numbers with one name. Both ends belong to the run: {26, 28,
// "lear"} names 26, 27 and 28, and a run of one number repeats it, as {107, 107, "lear"} does.
struct NameRun {
  int first;
  // Must not be below first, or the run names nothing, and must not pass kThumbnailNameSlots,
  // since the fill indexes the table without a range check.
  int last;
  const char* name;
};

// Several thumbnails share a name (and so a sound).
constexpr NameRun kSharedNames[] = {
    {1, 24, "lear"},     {26, 28, "lear"},    {30, 40, "lear"},    {107, 107, "lear"},
    {109, 157, "lear"},  {170, 170, "lear"},  {184, 185, "lear"},  {173, 175, "vispun"},
    {177, 181, "vispun"},
};

// One thumbnail with its own name. The number is written out rather than taken from the position
// in the list, because the list has gaps where the shared runs lie: after 106 comes 108, and after
// 108 comes 158.
struct Name {
  int number;
  // Plain Latin-1 text that lives as long as the program; the fill makes a QString of it. As the
  // name is also the stem of a sound file, changing its spelling changes which file belongs to the
  // picture.
  const char* name;
};

// The numbers the shared runs leave out: 353 entries here and 99 numbers in the runs make the 452
// of kThumbnailNamesFilled. A new picture needs an entry in one of the two lists and, past 452, a
// higher constant as well. A number that stood in both would keep the name given here, because
// this list is written last.
constexpr Name kOwnNames[] = {
    {25, "beard"}, {29, "anger"}, {41, "cocktail"}, {42, "collins"}, {43, "old-fashioned"},
    {44, "highball"}, {45, "margarita"}, {46, "sherry"}, {47, "sour"}, {48, "punch cup"},
    {49, "irish coffee"}, {50, "parfait"}, {51, "champagne"}, {52, "beer mug"}, {53, "brandy snifter"},
    {54, "baseball"}, {55, "laugh"}, {56, "ability"}, {57, "dead"}, {58, "saw"}, {59, "pageturn"},
    {60, "diff"}, {61, "sad"}, {62, "boy"}, {63, "paradise"}, {64, "travel"}, {65, "write"}, {66, "clown"},
    {67, "god"}, {68, "world"}, {69, "light"}, {70, "home"}, {71, "rose"}, {72, "attend"}, {73, "actor"},
    {74, "mouse"}, {75, "coins"}, {76, "gotit"}, {77, "not"}, {78, "rabbit"}, {79, "sweet"},
    {80, "computer"}, {81, "justice"}, {82, "music"}, {83, "moon"}, {84, "me"}, {85, "baby"}, {86, "babe"},
    {87, "heart"}, {88, "tree"}, {89, "ear"}, {90, "fruit"}, {91, "clipbrd"}, {92, "yawn"}, {93, "bird"},
    {94, "mug"}, {95, "bee"}, {96, "time"}, {97, "car"}, {98, "plane"}, {99, "phone"}, {100, "paste"},
    {101, "tv"}, {102, "city"}, {103, "search"}, {104, "star"}, {105, "think"}, {106, "bottle"},
    {108, "teacher"}, {158, "news"}, {159, "sign"}, {160, "aahh"}, {161, "ship"}, {162, "bark"},
    {163, "fish"}, {164, "welcome"}, {165, "nurse"}, {166, "cat"}, {167, "xmas"}, {168, "compass"},
    {169, "warning"}, {171, "gallop"}, {172, "flush"}, {176, "dragon"}, {182, "drome"}, {183, "spoon"},
    {186, "chicken"}, {187, "bicycle"}, {188, "pig"}, {189, "castle"}, {190, "frog"}, {191, "pyramid"},
    {192, "elephant"}, {193, "sheep"}, {194, "cow"}, {195, "teeth"}, {196, "heaven"}, {197, "pants"},
    {198, "camel"}, {199, "feet"}, {200, "maid"}, {201, "crown"}, {202, "bell"}, {203, "lion"},
    {204, "kiss"}, {205, "mountain"}, {206, "fire"}, {207, "rainbow"}, {208, "egg"}, {209, "finger"},
    {210, "cheese"}, {211, "monkey"}, {212, "drum"}, {213, "winter"}, {214, "turtle"}, {215, "rain"},
    {216, "dice"}, {217, "path"}, {218, "wave"}, {219, "sun"}, {220, "donkey"}, {221, "butfly"},
    {222, "yowsah"}, {223, "talk"}, {224, "magic"}, {225, "unlock"}, {226, "snail"}, {227, "snake"},
    {228, "town"}, {229, "window"}, {230, "hair"}, {231, "angel"}, {232, "hammer"}, {233, "wind"},
    {234, "shoe"}, {235, "sneeze"}, {236, "bear"}, {237, "overhill"}, {238, "crops"}, {239, "water"},
    {240, "polly"}, {241, "thunder"}, {242, "tiger"}, {243, "sword"}, {244, "violet"}, {245, "church"},
    {246, "beepbeep"}, {247, "willow"}, {248, "jewels"}, {249, "swan"}, {250, "worm"}, {251, "chain"},
    {252, "shell"}, {253, "congrats"}, {254, "eagle"}, {255, "creaky"}, {256, "poppy"}, {257, "splash"},
    {258, "stag"}, {259, "spider"}, {260, "claw"}, {261, "wolf"}, {262, "violin"}, {263, "weight"},
    {264, "mole"}, {265, "arrow"}, {266, "fishing"}, {267, "giraffe"}, {268, "duck"}, {269, "icecream"},
    {270, "dolly"}, {271, "goat"}, {272, "rhino"}, {273, "squirrel"}, {274, "diner"}, {275, "bridge"},
    {276, "faceoff"}, {277, "kids"}, {278, "prison"}, {279, "bus"}, {280, "grapes"}, {281, "fox"},
    {282, "porcupine"}, {283, "painter"}, {284, "autumn"}, {285, "gun"}, {286, "whip"}, {287, "sloth"},
    {288, "bubbles"}, {289, "anvil"}, {290, "rooster"}, {291, "tear"}, {292, "cloud9"}, {293, "dove"},
    {294, "anchor"}, {295, "snore"}, {296, "station"}, {297, "burglar"}, {298, "hippo"}, {299, "roo"},
    {300, "witch"}, {301, "octowreck"}, {302, "owl"}, {303, "tricky"}, {304, "butter"}, {305, "crow"},
    {306, "alien"}, {307, "hell"}, {308, "stairs"}, {309, "lightning"}, {310, "seal"}, {311, "dragonfly"},
    {312, "dressmaker"}, {313, "pie"}, {314, "cactus"}, {315, "dino"}, {316, "liar"}, {317, "punch"},
    {318, "blood"}, {319, "monk"}, {320, "belfry"}, {321, "sniff"}, {322, "truth"}, {323, "space"},
    {324, "honour"}, {325, "nectar"}, {326, "well"}, {327, "harp"}, {328, "locust"}, {329, "chess"},
    {330, "running"}, {331, "bones"}, {332, "meds"}, {333, "beaver"}, {334, "harbour"}, {335, "shake"},
    {336, "plum"}, {337, "fountain"}, {338, "ask"}, {339, "jungle"}, {340, "copter"}, {341, "secret"},
    {342, "cake"}, {343, "daisy"}, {344, "badback"}, {345, "demolition"}, {346, "diamonds"},
    {347, "trojanhorse"}, {348, "vulture"}, {349, "thankyou"}, {350, "care"}, {351, "cogs"},
    {352, "barber"}, {353, "poison"}, {354, "solid"}, {355, "stork"}, {356, "weed"}, {357, "demo"},
    {358, "scorpio"}, {359, "stuck"}, {360, "goose"}, {361, "chameleon"}, {362, "bingo"}, {363, "map"},
    {364, "oyster"}, {365, "cell"}, {366, "mermaid"}, {367, "forgive"}, {368, "power"}, {369, "leopard"},
    {370, "twins"}, {371, "pelican"}, {372, "adameve"}, {373, "penguins"}, {374, "greed"}, {375, "ruined"},
    {376, "windmill"}, {377, "ram"}, {378, "lungs"}, {379, "fly"}, {380, "cupid"}, {381, "spring"},
    {382, "dandelion"}, {383, "crystalball"}, {384, "shhh"}, {385, "phoenix"}, {386, "please"},
    {387, "apollo"}, {388, "salt"}, {389, "island"}, {390, "command"}, {391, "dew"}, {392, "hay"},
    {393, "falcon"}, {394, "jealous"}, {395, "clean"}, {396, "oil"}, {397, "blush"}, {398, "entertain"},
    {399, "character"}, {400, "noble"}, {401, "singers"}, {402, "scream"}, {403, "purity"},
    {404, "conscience"}, {405, "wisdom"}, {406, "immortal"}, {407, "daffodils"}, {408, "piano"},
    {409, "goal"}, {410, "target"}, {411, "different"}, {412, "miser"}, {413, "math"}, {414, "nothing"},
    {415, "dawn"}, {416, "sunset"}, {417, "dusk"}, {418, "morality"}, {419, "magnet"}, {420, "gravity"},
    {421, "grain"}, {422, "history"}, {423, "philosophy"}, {424, "unicorn"}, {425, "hope"},
    {426, "amigos"}, {427, "habits"}, {428, "echo"}, {429, "nightingale"}, {430, "market"},
    {431, "meditate"}, {432, "faith"}, {433, "ivy"}, {434, "dna"}, {435, "law"}, {436, "culture"},
    {437, "fate"}, {438, "influence"}, {439, "stupor"}, {440, "colour"}, {441, "armour"},
    {442, "attitude"}, {443, "suspicion"}, {444, "farewell"}, {445, "audience"}, {446, "spiral"},
    {447, "hotpotato"}, {448, "begin"}, {449, "passion"}, {450, "sunflower"}, {451, "wheel"},
    {452, "choice"},
};

}  // namespace

// Hands out the table by reference, so what one caller fills or changes is seen by the others. It
// does not fill the table itself.
ThumbnailNameTable& thumbnailNames() {
  // Built on the first call, which spares callers in other files any dependence on the order in
  // which globals are constructed. The 501 texts start out empty.
  static ThumbnailNameTable table;
  return table;
}

// Works on whatever table it is given, not just the process-wide one, and can be run again: the
// result depends on the two lists alone, never on what the table held before.
void FillThumbnailNames(ThumbnailNameTable& table) {
  // Clears all 501 slots first, so that the numbers neither list names, 0 and 453 to 500, read as
  // empty even in a table that was used before.
  table.fill(QString());
  // The inner loop includes the last number: {173, 175, "vispun"} writes slots 173, 174 and 175
  // and leaves 176 to its own entry, "dragon".
  for (const NameRun& run : kSharedNames)
    for (int n = run.first; n <= run.last; ++n) table[n] = QString::fromLatin1(run.name);
  // The entry's number is the index itself, with no shift by one, because slot 0 exists and stays
  // unused.
  for (const Name& entry : kOwnNames) table[entry.number] = QString::fromLatin1(entry.name);
}

}  // namespace tavlero
