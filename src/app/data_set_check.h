// The check of the whole data set after loading. The loaders stay tolerant (a missing picture
// draws nothing, a missing sound is silent, a missing wave script is empty), so without this
// check a damaged data set would go unnoticed; with it the player is told which files to get
// back. The game goes on either way.
#pragma once
#include <string>
#include <vector>

struct DataSetProblem {
  std::string file;
  std::string what;  // "missing", "1234 bytes, not 5678", "cut off"
};

// Looks at every file of the data set below Data/: each present, every picture and map of its
// exact size, every wave script and flight path whole, every sound and piece of music present
// and not empty. The problems in the order the files are looked at; none for a sound set.
std::vector<DataSetProblem> CheckDataSet();

// The text of the start-up box for the problems: the first five files and how to get them back.
std::string DataSetProblemText(const std::vector<DataSetProblem>& problems);

// Checks the data set and, when anything is wrong, lists every problem on stderr and shows one
// message box (caption "Kestrel") that names the first files. Called once at start-up.
void ReportDataSetProblems();
