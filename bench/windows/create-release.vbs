' Times N creations and releases of a lone Kelvarin.clsWizDlgs, then N beside a held object (one
' session for all), as a host that creates an object per call does.
'
'   wine cscript //nologo create-release.vbs 10000      (Kelvarin.dll registered in the prefix)
Option Explicit
Dim n : n = CLng(WScript.Arguments(0))
Dim keep

' Creates and releases n objects, one at a time, and says how long that took.
Sub TimeCreations(label)
    Dim started, i, o
    started = Timer
    For i = 1 To n
        Set o = CreateObject("Kelvarin.clsWizDlgs")
        Set o = Nothing
    Next
    WScript.Echo n & " " & label & ": " & FormatNumber(Timer - started, 2) & " s"
End Sub

TimeCreations "lone creations"
Set keep = CreateObject("Kelvarin.clsParameter")
TimeCreations "creations beside a held object"
