' Times N creations and releases of a lone Kelvarin.clsWizDlgs, then N beside a held object (one
' session for all), as a host that creates an object per call does.
'
'   wine cscript //nologo create-release.vbs 10000      (Kelvarin.dll registered in the prefix)
Option Explicit
Dim n : n = CLng(WScript.Arguments(0))
Dim started, i, o, keep

started = Timer
For i = 1 To n
    Set o = CreateObject("Kelvarin.clsWizDlgs")
    Set o = Nothing
Next
WScript.Echo n & " lone creations: " & FormatNumber(Timer - started, 2) & " s"

Set keep = CreateObject("Kelvarin.clsParameter")
started = Timer
For i = 1 To n
    Set o = CreateObject("Kelvarin.clsWizDlgs")
    Set o = Nothing
Next
WScript.Echo n & " creations beside a held object: " & FormatNumber(Timer - started, 2) & " s"
