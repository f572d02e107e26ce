// Functions a person would plausibly edit, long enough to fill both grids.
#include "tests/qt/ScreenshotScenes.h"

namespace kelvarin::qt::test {

using kelvarin::test::FuncSpec;

// Builds two complete function descriptions for the editor, one with four parameters and four
// properties and one that names an R script. Each starts from a default FuncSpec and sets five
// members, so anything else in it keeps its default.
FuncSpec weightedMean() {
    FuncSpec spec;
    spec.name = u"WeightedMean";
    spec.desc = u"Mean of a column, each value weighted by a second column";
    spec.mode = fmTable;
    spec.params = {{u"values", ptVector, daDouble, ioInput},
                   {u"weights", ptVector, daDouble, ioInput},
                   {u"label", ptScalar, daBstr, ioInput},
                   {u"mean", ptScalar, daDouble, ioOutput}};
    spec.props = {{u"digits", prLong, u"2", u"Decimal places of the result"},
                  {u"trim", prDouble, u"0.1", u"Share of extreme values left out"},
                  {u"method", prBstr, u"arithmetic", u"arithmetic or geometric"},
                  {u"skipEmpty", prBool, u"true", u"Leave out records without a weight"}};
    return spec;
}

FuncSpec smoothSeries() {
    FuncSpec spec;
    spec.name = u"SmoothSeries";
    spec.desc = u"Smooths a series with a local regression fitted in R";
    spec.mode = fmTable;
    spec.params = {{u"series", ptVector, daDouble, ioInput},
                   {u"smoothed", ptVector, daDouble, ioOutput}};
    // Default values are given as text whatever the property's type: the prDouble span has the
    // string 0.75, not a number.
    spec.props = {{u"RScriptFile", prBstr, u"/opt/vintrel/scripts/smooth.R",
                   u"The R script that does the work"},
                  {u"span", prDouble, u"0.75", u"Share of the points in each local fit"}};
    return spec;
}

}  // namespace kelvarin::qt::test
