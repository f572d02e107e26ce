' How a host script uses Kelvarin.dll: import a package the user picks into a
' Scripting.Dictionary and read the functions from its keys. After `regsvr32 Kelvarin.dll`:
'
'     cscript //nologo host-script.vbs
'
' The exit status is 0 when something was imported, 1 when not (Cancel, or no function loaded).
Option Explicit
Dim wizard, dictionary, i
Set wizard = CreateObject("Kelvarin.clsWizDlgs")
' The help file is looked for beside the host tool: C:\Tools\Vintrel\FunctionPluginHelp.chm.
wizard.SetHelpFile "C:\Tools\Vintrel\vintrel.exe"
Set dictionary = CreateObject("Scripting.Dictionary")
wizard.LoadPDS dictionary
If Not dictionary.Exists("OK") Then
    WScript.Echo "Nothing was imported."
    WScript.Quit 1
End If
For i = 1 To dictionary("FuncCount")
    WScript.Echo dictionary("FuncName" & i) & ": " & dictionary("ParamCount" & i) & _
        " parameters, " & dictionary("PropCount" & i) & " properties"
Next
WScript.Quit 0
