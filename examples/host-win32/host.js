// A JScript host of Kelvarin.dll (registered): it imports the package named by the first
// argument with LoadPDSFile, lists the functions from the dictionary and exports them again.
//
//   cscript //nologo host.js C:\path\to\package.pds
var dictionary = new ActiveXObject("Scripting.Dictionary");
var wizard = new ActiveXObject("Kelvarin.clsWizDlgs");
wizard.LoadPDSFile(dictionary, WScript.Arguments(0));
if (!dictionary.Exists("OK")) {
    WScript.Echo("nothing was imported");
    WScript.Quit(1);
}
for (var i = 1; i <= dictionary.Item("FuncCount"); ++i) {
    WScript.Echo(dictionary.Item("FuncName" + i) + ": " + dictionary.Item("ParamCount" + i) +
                 " parameters, " + dictionary.Item("PropCount" + i) + " properties");
}
try {
    WScript.Echo("ExportPDS: " + wizard.ExportPDS(dictionary).length + " characters");
} catch (e) {
    // A refusal's description lists each refused function on a line of its own.
    WScript.Echo("ExportPDS refused:\n" + e.description);
    WScript.Quit(1);
}
WScript.Quit(0);
