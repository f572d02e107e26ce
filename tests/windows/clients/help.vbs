' Help through Kelvarin.clsWizDlgs: no help before SetHelpFile, help once the file is found
' beside the host (HtmlHelpA is called and no box appears), a negative topic, a second object
' making help unavailable again, and a folder without the file. The "not available" boxes are
' answered and checked by the box driver. Arguments: a folder holding FunctionPluginHelp.chm
' and one without it, both ending in a backslash. Exit status: the number of failed checks.
Option Explicit
Dim failures : failures = 0

Sub Check(ok, what)
    If ok Then
        WScript.Echo "ok   " & what
    Else
        failures = failures + 1
        WScript.Echo "FAIL " & what
    End If
End Sub

Sub Expect(what)
    Check Err.Number = 0, what & " [" & Err.Number & ": " & Err.Description & "]"
    Err.Clear
End Sub

Dim withHelp, withoutHelp, w, other, root, topic, result
withHelp = WScript.Arguments(0)
withoutHelp = WScript.Arguments(1)
Set w = CreateObject("Kelvarin.clsWizDlgs")
On Error Resume Next
result = w.OpenTopic(1010)                 ' box 1: not available yet
Expect "OpenTopic before SetHelpFile"
Check IsEmpty(result), "OpenTopic returns Empty"
root = withHelp & "vintrel.exe"
result = w.SetHelpFile(root)
Expect "SetHelpFile with a variable"
Check IsEmpty(result), "SetHelpFile returns Empty"
w.OpenTopic 1010                           ' help opens: no box
Expect "OpenTopic with help"
topic = -1
w.OpenTopic topic                          ' sign-extended; no box
Expect "OpenTopic with a negative topic"
Set other = CreateObject("Kelvarin.clsWizDlgs")
w.OpenTopic 1011                           ' box 2: a new object cleared the flag
Expect "OpenTopic after a second clsWizDlgs"
w.SetHelpFile withoutHelp
w.OpenTopic 1010                           ' box 3: no file in that folder
Expect "OpenTopic with no help file"
On Error GoTo 0
WScript.Echo failures & " failed"
WScript.Quit failures
