// tessel-cli: the puzzle's core on the command line.

#include <csignal>
#include <malloc.h>
#include <unistd.h>

#include <limits>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace {

// Each command's lines of the usage text (--help prints them all), and the
// options it takes.
const std::vector<CliCommand>& Commands() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid throughout. The options come as lists: those that must be given, those that may be
    // given with a value, and the flags. solve requires only dic, and rate nothing, because --code
    // can stand in for --size and --pool; CaseFromOptions asks for those two itself when there is
    // no code. A new option needs an entry in these lists as well as in the usage lines, which are
    // plain text and follow nothing by themselves.
    static const std::vector<CliCommand> commands = {
        {"convert",
         "  convert IN OUT          load a dictionary (compressed or plain text) and save it:\n"
         "                          plain words when OUT ends in .txt, compressed otherwise\n"
         "  convert IN OUT --flag LIST\n"
         "                          the same, compressed, with a word flag on the words of\n"
         "                          LIST (a dictionary or plain words), which puzzles never use\n",
         {{}, {"flag"}, {}, true},
         RunConvert},
        {"words",
         "  words --dic FILE [--first a] [--last z] [--min N] [--max N] [--all]\n"
         "                          list the words of a dictionary, one a line\n"
         "                          (words carrying a flag only with --all)\n",
         {{"dic"}, {"first", "last", "min", "max"}, {"all"}},
         RunWords},
        {"generate",
         "  generate --dic FILE --size N [--seed S] [--count K] [--distinct] [--familiar]\n"
         "           [--one-answer [--dups] [--level easy|medium|hard]]\n"
         "           [--require WORD] [--exclude FILE]\n"
         "                          print K random filled grids, one line each, row by row;\n"
         "                          --distinct only grids whose 2*N words all differ, as the\n"
         "                          window's Generate makes them with duplicates not allowed;\n"
         "                          --one-answer adds a space and the fewest hints (\".\" for\n"
         "                          a cell without) that leave the grid the only solution,\n"
         "                          every word different unless --dups allows a word twice;\n"
         "                          --level gives the puzzle that level (see rate) with\n"
         "                          hints added as it needs; --familiar makes the grid of\n"
         "                          the words that Familiar.Dic beside FILE holds;\n"
         "                          --require WORD puts WORD in a row or a column of every\n"
         "                          grid, --exclude FILE keeps the words FILE lists (a plain\n"
         "                          word list) out of the grids\n",
         {{"dic", "size"},
          {"seed", "count", "level", "require", "exclude"},
          {"one-answer", "dups", "distinct", "familiar"}},
         RunGenerate},
        {"solve",
         "  solve --dic FILE --size N --pool LETTERS [--grid GRIDLETTERS] [--dups] [--first]\n"
         "        [--stats] [--count-only] [--trace]\n"
         "                          print every solution, one line each; GRIDLETTERS holds\n"
         "                          N*N characters, \".\" for an empty cell; POOL the letters\n"
         "                          still to place; --dups allows a word twice, --first stops\n"
         "                          at the first solution, --stats adds figures on stderr,\n"
         "                          --count-only prints the number of solutions alone,\n"
         "                          --trace prints what the window's memo shows with search\n"
         "                          steps on: the slot lines, every step, \"Solution #\" blocks\n"
         "  solve --dic FILE --code CODE [--dups] [--first] [--stats] [--count-only] [--trace]\n"
         "                          the same for the case of a puzzle code, whose duplicates\n"
         "                          choice applies (or --dups)\n",
         {{"dic"},
          {"size", "pool", "grid", "code"},
          {"dups", "first", "stats", "count-only", "trace"}},
         RunSolve},
        {"code",
         "  code --size N --pool LETTERS [--grid GRIDLETTERS] [--solution S] [--dic D] [--dups]\n"
         "                          print the puzzle code of a case: S its N*N solution\n"
         "                          letters, D its dictionary (0 medium, 1 large), --dups\n"
         "                          allows a word twice\n",
         {{"size", "pool"}, {"grid", "solution", "dic"}, {"dups"}},
         RunCode},
        {"rate",
         "  rate --dic FILE --size N --pool LETTERS [--grid GRIDLETTERS] [--dups]\n"
         "  rate [--dic FILE] --code CODE [--dups]\n"
         "                          print the puzzle's level (\"easy\", \"medium\", \"hard\" or\n"
         "                          \"not one answer\") and then the steps of the reasoning,\n"
         "                          one a line: R1 a line and its only word, R2 cells and\n"
         "                          the only letter they take, R3 a line and the words the\n"
         "                          crossing lines strike; a code without --dic is rated\n"
         "                          with the shipped dictionary it names\n",
         {{}, {"dic", "size", "pool", "grid", "code"}, {"dups"}},
         RunRate},
        {"book",
         "  book --dic FILE --size N --count K [--level easy|medium|hard] [--familiar]\n"
         "       [--seed S] [--paper a4|letter] [--require WORD] [--exclude FILE] --out OUT\n"
         "                          make K puzzles with one answer each (of the level, or\n"
         "                          with the fewest hints), numbered, with their answers:\n"
         "                          OUT.pdf to print (four 5x5, six 4x4 or nine 3x3 a page,\n"
         "                          drawn by tessel-book-render), OUT.jsonl one JSON object\n"
         "                          a line, OUT.txt plain text; the options as for generate\n",
         {{"dic", "size", "count", "out"},
          {"level", "seed", "paper", "require", "exclude"},
          {"familiar"}},
         RunBook},
        {"daily",
         "  daily --dic FILE [--date YYYY-MM-DD]\n"
         "                          print the puzzle of the day (today unless --date) as\n"
         "                          generate --one-answer does, then a space and its puzzle\n"
         "                          code: a Medium 5x5 puzzle of the familiar words\n"
         "                          (Familiar.Dic beside FILE)\n",
         {{"dic"}, {"date"}, {}},
         RunDaily},
    };
    return commands;
}

// A command is one short run: the memory it frees is better kept for what it
// allocates next than given back to the system, which would hand out fresh
// pages again, each written for the first time at the cost of a page fault.
// Large blocks come from the same heap for that reason.
void KeepFreedMemory() {
    // 32 << 20 is 33,554,432 bytes (32 MiB), the highest threshold glibc accepts on 64-bit
    // systems; it refuses a larger one and keeps the old setting. Smaller requests then come from
    // the heap and not from a mapping of their own, which would go back to the system as soon as
    // it is freed. Setting the threshold also turns off glibc's own adjustment of it.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The free top of the heap is given back only once it grows past this limit. mallopt takes an
    // int, so the largest int, 2,147,483,647 bytes or just under 2 GiB, is the highest limit that
    // can be passed.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

// A dictionary is read through a mapping of its file. Should another program
// cut the file short meanwhile, reading the lost part raises SIGBUS: the
// command then ends with a one-line error instead of a crash.
void EndCleanlyWhenAFileIsCutShort() {
    // Starting from zeros leaves sa_flags at 0, so the system calls the one-argument sa_handler
    // and keeps SIGBUS itself blocked while it runs.
    struct sigaction action = {};
    // The lambda captures nothing, which lets it convert to the plain function pointer sa_handler
    // needs. The signal may interrupt malloc or stdio halfway, so the body may call only
    // async-signal-safe functions: write and _exit are, printf and exit are not.
    action.sa_handler = [](int) {
        // A static array needs no work when the signal comes. sizeof counts the closing zero byte,
        // hence the - 1 in the write below, whose result is dropped because the command ends
        // either way.
        static const char message[] =
            "tessel-cli: a file it was reading was cut short by another program\n";
        (void)!write(STDERR_FILENO, message, sizeof message - 1);
        // _exit runs no destructors and flushes no stdio buffers, so output still waiting in
        // stdout's buffer is lost. Returning from the handler would repeat the read that failed
        // and raise the signal again.
        _exit(2);
    };
    sigemptyset(&action.sa_mask);
    // The handler holds for the whole process from here on; the earlier one is not kept, so it
    // cannot be put back.
    sigaction(SIGBUS, &action, nullptr);
}

} // namespace

// Both settings come before the command runs: the handler must be in place before a dictionary is
// read, and the heap settings govern only later allocations and frees. Commands() is first called
// in the last line, so the table's own strings already come under them.
int main(int argc, char** argv) {
    EndCleanlyWhenAFileIsCutShort();
    KeepFreedMemory();
    return RunCommandLine(argc, argv, Commands());
}
