/*
 * Holds the wording of the editor's explanations as constant lists of strings. Adjacent literals
 * join into one string, so a comma, not a line of source, decides where a new text begins; a
 * forgotten comma still compiles and runs two texts together. The header must stay included: its
 * extern declarations give these const vectors the external linkage they would otherwise lack.
 * They are filled at program start, so no static object of another source file may read them in
 * its own initialisation.
 */
#include "stdedit/help_texts.h"

// Each text is one string padded with blanks where the screen breaks it at
// column 80; "" is an empty line.
namespace tov2::stdedit::help {

// With the padding counted, these texts fill nineteen screen rows: begun on row 5, the page
// reaches row 23. Count the rows again after adding a line.
const std::vector<std::string> kStandardsMenu = {
    "This utility allows you to enter new values for any of the dietary standards    "
    "used by TOV2.  This can be a potentially complicated activity.  It is strongly  "
    "recommended that you refer to the detailed instructions in the TOV2 Manual",
    "Section 4 before proceeding.  It is also strongly recommended that you make a   "
    "back-up copy of your TOV2 DISK 1 before proceeding.",
    "",
    "Selecting one of the dietary standards will cause you to enter the procedure for"
    "replacing the ENTIRE SET of values for that standard.",
    "",
    "Selecting P will allow you to make a printout of the values stored for any  of  "
    "the dietary standards.  After pressing P, you will be able to choose one of the "
    "standards, then a printout will be generated.  The printer must be on for this",
    "option to work.",
    "",
    "Pressing Q will return you to the Utility Options Menu.",
    "",
    "After the editing process has started, nearly all inputs will require you to",
    "press RETURN after typing your input.  This helps prevent mistakes.  Press      "
    "RETURN after typing your input whenever you see the arrow ( -> ) prompt.",
};

const std::vector<std::string> kInfantCount = {
    "Enter the number of subgroups that apply to infants and children.  In the       "
    "infants and children subgroups, there is no separation by sex.  The range of    "
    "ages for these subgroups must begin at birth.",
};

const std::vector<std::string> kPregnancyCount = {
    "Enter the number of subgroups that will contain values for pregnancy. Typically,"
    "dietary standards consider either the entire pregnancy, two 4.5-month terms, or",
    "three 3-month terms.  ADJUSTMENT values are added to age/sex group values.      "
    "DIRECT values replace age/sex group values.",
};

// Begun on row 20, this ends on row 23 with one word and a run of blanks. The blanks overwrite
// that row well past column 43, where the pregnancy explanation, also four rows long, ends;
// without them its last words could show through if the row is not cleared first.
const std::vector<std::string> kLactatingCount = {
    "Enter the number of subgroups that will contain values for lactation. Typically,"
    "dietary standards contain only one or two subgroups for lactation.  ADJUSTMENT",
    "values are added to age/sex group values.  DIRECT values replace age/sex group  values."
    "                                                  ",
};

// The order is free because a subgroup is stored in a record of its own, found from the counts,
// the group and its number. The printout names those still missing.
const std::vector<std::string> kGroupMenu = {
    "Enter the number (1 - 5) of the group you wish to edit.  After you choose a     "
    "group, you will be able to enter the data for each of its subgroups.  It is not",
    "necessary to choose the groups in order of age, but doing so reduces the        "
    "potential for error.",
    "",
    "Entering Q will cause you to return to the Dietary Standards Menu.",
};

const std::vector<std::string> kSubgroupSelection = {
    "The bar at the top of the screen shows the group you have chosen to edit and the"
    "number of subgroups in that group.  Enter the number of the subgroup for which  "
    "you wish to enter values.",
    "",
    "You will need to enter the MAXIMUM age to which the subgroup will apply in years"
    "and tenths.  You will also need to enter the nutrient values.  Any nutrients    "
    "that are not specified in the dietary standard must be set to -1.",
    "",
    "Entering Q will cause you to return to the selection of a group to edit.",
};

// Only the upper end of a range is typed. The printout takes the lower end from the maximum
// printed before it, so maxima of 0.5 and then 10.5 read as 0 to .5 and .5 to 10.5.
const std::vector<std::string> kMaximumAge = {
    "The maximum age is the oldest age a person can be for the values in the subgroup"
    "to apply.  Enter the maximum age in years and tenths, such as 6.5 to represent  "
    "six and one half years.",
};

// Because the first fitting subgroup wins, their order matters: with ages 18.9, 30 and 50 a mother
// of 25 gets the second and one of 55 the third, but if 50 came first, a mother of 17 would get
// that one.
const std::vector<std::string> kMothersAge = {
    "A standard that gives pregnancy or lactation values by the mother's age has a   "
    "subgroup for each age: enter the oldest age of the mother it applies to, in     "
    "years and tenths, such as 18.9 for mothers up to 18 years.",
    "",
    "A client gets the first subgroup whose age holds hers, the last one when she is "
    "older than them all.  Press RETURN alone when the subgroups are not by age      "
    "(terms of pregnancy, months of lactation): a client then gets the first one.",
};

// N is the answer that goes on here, while at the store prompt that follows N throws the values
// away; an ordinary entry is therefore N, then Y.
const std::vector<std::string> kSubgroupReenter = {
    "If you have made a mistake entering a number, press Y and you can re-enter all  "
    "data for this subgroup.",
    "",
    "If you press N, the program will proceed to the next step: storing the data.",
    "",
    "If you press Q, the information you have entered for this subgroup will be lost,"
    "and you will be able to select another subgroup to edit.",
};

const std::vector<std::string> kSubgroupStore = {
    "If you press Y, the data you have entered for this subgroup will be stored on   "
    "the disk.  Once the data has been stored, you may change it by choosing the     "
    "same subgroup to edit again, and entering new values.",
    "",
    "If you press N or Q, the information you have entered for this subgroup will be "
    "lost, and you will be able to select another subgroup to edit.",
};

// "Protein group" is five letters longer than "subgroup", so wording carried over from the
// subgroup pages needs its breaks and padding worked out again.
const std::vector<std::string> kProteinReenter = {
    "If you have made a mistake entering a number, press Y and you can re-enter all  "
    "data for this protein group.",
    "",
    "If you press N, the program will proceed to the next step: storing the data.",
    "",
    "If you press Q, the information you have entered for this protein group will be "
    "lost and you will be able to select another protein group to edit.",
};

const std::vector<std::string> kProteinStore = {
    "If you press Y, the data you have entered for this protein group will be stored "
    "on the disk.  Once the data has been stored, you may change it by choosing the  "
    "same protein group to edit again, and entering new values.",
    "",
    "If you press N or Q, the information you have entered for this protein group    "
    "will be lost and you will be able to select another protein group to edit.",
};

}  // namespace tov2::stdedit::help
