// The public classes from JScript (new ActiveXObject), checked step by step; the exit status is
// the number of failed checks, since Wine's cscript hides uncaught errors.
var failures = 0;
function check(ok, what) {
    if (ok) {
        WScript.Echo("ok   " + what);
    } else {
        failures++;
        WScript.Echo("FAIL " + what);
    }
}
function errorOf(action) {
    try {
        action();
        return 0;
    } catch (e) {
        return e.number & 0xFFFF;
    }
}

var w = new ActiveXObject("Kelvarin.clsWizDlgs");
check(typeof w == "object", "clsWizDlgs");
// No dictionary is stored on this thread yet: the new function reports that in a box (answered
// by the box driver) and starts empty.
var f = new ActiveXObject("Kelvarin.clsFunction");
check(f.funcName == "" && f.paramCnt == 0 && f.propCnt == 0, "an empty function without a dictionary");
var p = new ActiveXObject("Kelvarin.clsParameter");
p.paramName = "level";
p.ioType = 1;
f.AddParam(p);
check(f.paramCnt == 1 && f.paramName(1) == "level", "AddParam");
check(f.GetParam(1) == p, "GetParam hands out the stored object");
check(f.GetParam(1).inParam == false, "an output parameter");
var pr = new ActiveXObject("Kelvarin.clsProperty");
pr.propName = "RScriptFile";
pr.defValue = "C:\\R\\fit.R";
check(errorOf(function () { f.AddPropAfter(pr, 0); }) == 9, "a position outside the list raises 9");
f.AddProp(pr);
check(f.isRFunc == true && f.GetRScriptPropIndex() == 1, "appending the reserved property");
check(errorOf(function () { f.DelProp(2); }) == 9 && f.propCnt == 1, "a failed DelProp changes nothing");
WScript.Echo(failures + " failed");
WScript.Quit(failures);
