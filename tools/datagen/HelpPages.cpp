/*
 * Assembles the program's HTML help in memory and hands it back as named files, leaving the
 * writing to the caller. A table holds the file name, title and body of each page; one function
 * wraps a row in the shared frame of head, style sheet, heading and contents bar, and the public
 * function does so for the whole table in order. Everything comes from constants, with no date,
 * version or setting mixed in, so each call gives the same bytes and the result can be compared
 * byte by byte with files made earlier.
 */
#include "HelpPages.h"

namespace tavlero::datagen {
namespace {

// One row of the page table. The pointers refer to string literals, which live as long as the
// program, so rows own nothing and need no cleaning up. A row has to fill all three fields: one
// left out would be a null pointer, and nothing checks for that before the page is put together.
struct Page {
  // The bare name, without a directory. The links between pages use the same names, so renaming a
  // page means changing each href that points to it, in the bodies and in the contents bar. Keep
  // it plain ASCII, as it is converted from Latin-1.
  const char* file;
  // Goes into the page twice, as the browser title with the program's name after it and as the
  // heading. It is inserted as it stands, so an ampersand or an angle bracket has to be written as
  // an entity here.
  const char* title;
  // An HTML fragment that follows the heading, so it begins with a paragraph rather than a heading
  // of its own. It is not escaped either: a button called Save & Quit has to be written with &amp;
  // in the text.
  const char* body;
};

// Embedded in every page rather than linked, so a page displays properly even when it is opened or
// copied alone, and a change here alters the bytes of the whole set. The pieces are adjacent
// literals that the compiler joins without a separator: a rule may run across a line break, as the
// one for code and kbd does, but a space needed between two pieces has to be written inside the
// quotes.
const char kStyle[] =
    "body{font-family:sans-serif;max-width:46em;margin:2em auto;padding:0 1em;line-height:1.45;"
    "color:#1b2a4a;background:#fdf8e8}h1{color:#8a1c1c}table{border-collapse:collapse}"
    "td,th{border:1px solid #c9b98a;padding:.25em .6em;text-align:left}code,kbd{background:#efe4c0;"
    "padding:0 .25em}nav{margin-top:2em;font-size:.9em}";

// The same bar closes every page, including the page it points to. It names ten pages, the main
// ones; the others hang below them: 3 and 4 are linked from the statistics page, 9 to 11 from the
// picture properties and 13 to 15 from the general options, while 17 is linked from no page. A new
// page is therefore not listed by itself: add it here or link it from a body. The links are
// relative, which works because all pages share one directory.
const char kContents[] =
    "<nav><a href=\"index.html\">Contents</a> &middot; <a href=\"1.html\">Game screen</a> &middot; "
    "<a href=\"2.html\">Statistics</a> &middot; <a href=\"5.html\">Game type</a> &middot; "
    "<a href=\"6.html\">Reel configuration</a> &middot; <a href=\"7.html\">Reel pictures</a> &middot; "
    "<a href=\"8.html\">Picture properties</a> &middot; <a href=\"12.html\">General options</a> &middot; "
    "<a href=\"16.html\">Quote pictures</a> &middot; <a href=\"19.html\">Bitmap finder</a></nav>";

// The order here is the order of the files returned; the numbers in the names are fixed names, not
// positions, and 18 is not used. Figures in the texts are typed by hand and nothing here ties them
// to the program, so they must follow it when it changes. For example, the 7,962,624 combinations
// on the general options page are 24 x 24 x 24 x 24 x 24, the 24 stops of the reel configuration
// page over five reels. The ids olddirectory and montecarlo are link targets that no page here
// uses, so renaming one breaks links made elsewhere.
const Page kPages[] = {
    {"index.html", "Welcome to Tavlero",
     "<p>Tavlero is a five-reel slot machine that you design yourself. Play the machine that comes "
     "with the program, or make your own: choose the reel pictures, how often each one appears on "
     "each reel, what it pays and how, and the features of the game.</p>"
     "<p>Each machine lives in a <em>profile</em> directory that holds its game database "
     "(Slotdata.kvx) and its reel pictures. The program plays the profile it is started in; "
     "<kbd>D</kbd> on the game screen changes to another one. Your first profile is "
     "<code>~/.local/share/tavlero/Default</code>.</p>"
     "<p>Press <kbd>F1</kbd> in any window for the help on that window. Right-click the game "
     "screen (or press <kbd>Shift</kbd>) for the menu of every command.</p>"
     "<p>Tavlero is played with play money only.</p>"},
    {"1.html", "The game screen",
     "<p>Five reels show three rows each. Bet one, two or three lines (the middle row, then the "
     "top row, then the bottom row) at a bet per line of one of the bet multipliers. A spin "
     "costs lines &times; bet. Wins are paid on the bet lines by each picture's pay rules; "
     "scatter pictures pay anywhere in the window; some pictures start free games or free spins. "
     "A money-back feature can return the bets of a run of spins without a win, and a random "
     "jackpot can fall on any spin.</p>"
     "<table><tr><th>Key</th><th>Command</th></tr>"
     "<tr><td><kbd>Space</kbd></td><td>Spin</td></tr>"
     "<tr><td><kbd>Ctrl</kbd></td><td>Change the bet per line</td></tr>"
     "<tr><td><kbd>1</kbd> <kbd>2</kbd> <kbd>3</kbd></td><td>Bet 1, 2 or 3 lines</td></tr>"
     "<tr><td><kbd>C</kbd></td><td>Cheat: spin with the cheat picture</td></tr>"
     "<tr><td><kbd>S</kbd> <kbd>Q</kbd> <kbd>M</kbd></td><td>Sound, quote sound and music on or off</td></tr>"
     "<tr><td><kbd>T</kbd></td><td>Next title style</td></tr>"
     "<tr><td><kbd>A</kbd></td><td>Statistics page</td></tr>"
     "<tr><td><kbd>Enter</kbd></td><td>Configuration of the machine</td></tr>"
     "<tr><td><kbd>D</kbd></td><td>Change to another profile directory</td></tr>"
     "<tr><td><kbd>Shift</kbd> or right click</td><td>The menu of all commands</td></tr>"
     "<tr><td><kbd>Esc</kbd></td><td>Quit (or finish a running payout at once)</td></tr>"
     "<tr><td><kbd>F1</kbd></td><td>This help</td></tr></table>"
     "<p>Your cash is kept when you quit; the game ends when the cash runs out or a game limit is "
     "reached.</p>"},
    {"2.html", "The statistics page",
     "<p>Shows how the game has gone: spins, free games and free spins played, what was bet and "
     "paid, the prizes by size, the jackpot and money-back payments, and the expected return of "
     "the machine. It also shows the best money-back betting sequences. The statistics can be "
     "reset here. <em>Back to Game</em> returns to the game screen.</p>"
     "<p>See also: <a href=\"3.html\">Hall of Fame</a>, <a href=\"4.html\">Device report</a>.</p>"},
    {"3.html", "Hall of Fame",
     "<p>Every finished game of the profile is kept in the Hall of Fame: the player, the game, the "
     "cash at the start and at the end, why the game ended, the spins played and how often the "
     "machine was changed on the way. The grid shows ten games at a time; scroll across for the "
     "other columns. The colours rate each value Great, Good or Fair. <em>OK</em> closes the "
     "view.</p>"},
    {"4.html", "Device report",
     "<p>What the program found out about your screen: its size in pixels and twips, the colour "
     "depth, the dots per inch, the work area and the scale factors the game screen uses. A right "
     "click on <em>OK</em> switches to the report of the values behind the window layout, which is "
     "useful when a window does not fit your screen.</p>"},
    {"5.html", "The game type panel",
     "<p>The hub of the machine's configuration. Choose whether only the highest win of a line "
     "pays or all wins pay, the substitute and natural-win multipliers, the five bet multipliers, "
     "the random jackpot, the money-back feature and the starting cash, or start a new game (the "
     "current one is recorded in the Hall of Fame).</p>"
     "<p>From here you reach the picture properties, the reel configuration, the reel pictures and "
     "the general options. <em>Recalculate Return Now</em> computes the machine's expected "
     "return: exactly when all wins pay and there are no substitutes or features, otherwise by "
     "simulated spins when a sample size is set. <em>Save &amp; Quit</em> saves and goes back to "
     "play; <em>Cancel</em> forgets the changes.</p>"},
    {"6.html", "Reel configuration",
     "<p>A grid of pictures by reel: how many of the 24 stops of each reel show each picture. "
     "Each reel's counts add up to 24. Counts can be drawn at random, scatter pictures are marked "
     "here, and the reel strips (the order of the pictures on each reel) are generated from the "
     "counts.</p>"},
    {"7.html", "Reel pictures",
     "<p>Fill the picture slots of the machine (three to fourteen pictures): open an image file, "
     "crop the part you want and assign it to a slot. The pictures are saved into the profile "
     "directory, which can be a new one; the game they replace is recorded in the Hall of Fame, "
     "and a launcher for the profile can be created. The reel configuration follows.</p>"
     "<h2 id=\"olddirectory\">Continuing after Allocate</h2>"
     "<p>After <em>Allocate</em> the save directory holds the new pictures, but its game database "
     "still describes the game they replaced until <em>Next</em> has taken you through the reel "
     "configuration and the game is saved there. If you now choose another save directory with "
     "<em>Open/Create a new Save Directory</em>, the directory you allocated to keeps the new "
     "pictures with the old configuration: its reel counts, pay rules and prizes no longer fit "
     "its pictures. Allocate to it again and go on with <em>Next</em> before you play in it.</p>"},
    {"8.html", "Picture properties",
     "<p>The rules of one picture: how it pays (left to right, right to left, middle threes or "
     "any position), its prizes for one to five of a kind, whether it is a scatter, which pictures "
     "it substitutes for and on which reels, and the free games or free spins it can start.</p>"
     "<p>The other pages: <a href=\"9.html\">Free Games</a>, <a href=\"10.html\">Free Spins (1)</a>, "
     "<a href=\"11.html\">Free Spins (2)</a>.</p>"},
    {"9.html", "Picture properties: Free Games",
     "<p>Whether the picture starts a run of free games, which combinations of it do so and the "
     "rules of the run: how many games it gives, the win multiplier during the run and the limit "
     "of games that can be collected. A machine has two free-game slots; a picture that uses the "
     "feature takes one of them.</p>"},
    {"10.html", "Picture properties: Free Spins (1)",
     "<p>The patterns of the picture that start free spins: pairs, threes or fours from the first "
     "reel or on any reels, and the extra positions such as pairs on reels 4 and 5 or threes in "
     "the middle. A machine has two free-spin slots; a picture that uses the feature takes one of "
     "them.</p>"},
    {"11.html", "Picture properties: Free Spins (2)",
     "<p>The rules of a free-spin run: the win multiplier, what a spin without a win pays, the "
     "spins per run and their overall limit, whether the starting pictures are held, whether only "
     "natural wins count and whether the run resets.</p>"},
    {"12.html", "General options",
     "<p>Sounds and background music, fonts, colours and texts of the game screen, game limits, "
     "the sample size of the simulated return, the random seed and how often it renews, the "
     "speed of the reels, where the Hall of Fame is kept, the quotes shown during play, and "
     "saving or restoring your default profile for new games.</p>"
     "<h2 id=\"montecarlo\">The Monte Carlo selection</h2>"
     "<p><em>Calculate Return with Monte Carlo</em> chooses how the machine's expected return "
     "(its value of game) is found:</p>"
     "<ul><li><strong>0</strong> (<em>Let Tavlero handle it</em>): the exact return, counted over "
     "all 7,962,624 stop combinations of a payline. This is possible only when all wins pay and "
     "the machine has no substitutes, free games or free spins; any other machine shows "
     "<em>N/A</em> until a sample size is chosen.</li>"
     "<li><strong>50000</strong> to <strong>50000000</strong>: the return is estimated by playing "
     "that many spins. More spins give a closer estimate and a longer wait; the caption beside "
     "the list says roughly how long. After choosing a size, <em>Recalculate Return Now</em> on "
     "the game type panel turns orange: recalculate before <em>Save &amp; Quit</em>.</li></ul>"
     "<p>The size belongs to the game: once a spin has been played or the statistics were reset, "
     "it can no longer be changed until the next new game. The Hall of Fame keeps it in its "
     "<em>MonteCarlo</em> column: more than 5,000,000 spins rate Great, 500,000, 1,000,000 or "
     "5,000,000 Good, any other size Fair, and an exact return Great.</p>"
     "<p>The other tabs: <a href=\"13.html\">Sound</a>, <a href=\"14.html\">Text</a>, "
     "<a href=\"15.html\">Appearance</a>.</p>"},
    {"13.html", "General options: Sound",
     "<p>Switch the sound effects and the quote sounds on or off, choose the wave file of each of "
     "the thirteen sound events (a file of your own, or a sound of the desktop's sound theme), "
     "test them, choose the MIDI files of the intro, the fanfares and the seven background tunes, "
     "play the background tunes in a random order, and choose the MIDI device of the music.</p>"},
    {"14.html", "General options: Text",
     "<p>The player's name, the game title, the captions of the spin and bet buttons, the welcome "
     "message and the spin prompt, the captions of the money-back and jackpot prizes and the "
     "winning caption of each prize range. The quotes shown during play are chosen here too: "
     "whether they show, in random order or not, the text file they come from and their "
     "thumbnail pictures.</p>"},
    {"15.html", "General options: Appearance",
     "<p>The wallpaper and title backgrounds (a picture or a colour) and their text colours, the "
     "colours of the prize rows and highlights, the colour of the winning lines, the title and "
     "general fonts, the look of the spin and bet buttons, big reel pictures and how fast the "
     "prizes flash.</p>"},
    {"16.html", "Quote pictures",
     "<p>The library of quotes shown during play: short texts of up to four lines, each with a "
     "thumbnail picture and its sound. Browse, add, edit, reorder and delete quotes, choose their "
     "thumbnails, compact the library and export it as text.</p>"
     "<p><em>Assign</em> and <em>Delete Quote</em> act on the quote chosen in the list of texts. "
     "Delete asks <em>Sure?</em> and its tooltip names the quote that will go; a second click "
     "deletes it. Choosing a quote in either list, scrolling the rows or another command takes "
     "the question back.</p>"},
    {"17.html", "Picture information",
     "<p>A click on a prize picture of the game screen shows what the picture does: how it pays, "
     "the pictures it substitutes for and on which reels, and the free games or free spins it "
     "starts. A click anywhere closes the panel.</p>"},
    {"19.html", "Bitmap finder",
     "<p>All thumbnail pictures by number and name. Click the grid's frame to switch between "
     "sorted and unsorted order; choose a thumbnail to use it for the quote being edited.</p>"},
};

// Turns one row into a complete document. The charset is declared before the title so that a
// browser knows the encoding before it meets any text; characters beyond ASCII are written as
// entities such as &middot; and do not depend on it.
QByteArray page(const Page& p) {
  // The first piece is made a QByteArray because two plain character pointers cannot be added;
  // from there each + has a byte array expression on its left. For 2.html the browser title
  // becomes "The statistics page - Tavlero" and the heading "The statistics page". The line breaks
  // between the parts are there for people who read the source; they do not show in the browser.
  return QByteArray("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>") + p.title +
         " - Tavlero</title><style>" + kStyle + "</style></head>\n<body><h1>" + p.title + "</h1>\n" +
         p.body + "\n" + kContents + "\n</body></html>\n";
}

}  // namespace

// Builds a new list on each call, so the caller owns the result and may change it. Nothing can
// fail on the way: there is no input and no file is read.
std::vector<NamedFile> helpPages() {
  std::vector<NamedFile> files;
  // The directory is added only here, giving names such as help/12.html with a forward slash,
  // relative to wherever the caller puts them. The links need no change if this prefix does, as
  // the pages stay side by side. Two rows with the same file name would both be returned, so names
  // in the table have to be unique.
  for (const Page& p : kPages) files.push_back({QStringLiteral("help/") + QLatin1String(p.file), page(p)});
  return files;
}

}  // namespace tavlero::datagen
