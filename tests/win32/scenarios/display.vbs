' display.vbs DICTIONARY.json: a host of Kelvarin.dll. It fills a Scripting.Dictionary from the
' items of a kelvarin IN.json file (one item a line), shows the editor through
' Kelvarin.clsWizDlgs.DisplayDialog, and prints the dictionary afterwards as the kelvarin program
' prints it: "dictionary (N items):", then "  KEY (TYPE) = VALUE" with the value in JSON form.
Option Explicit

Function ValueOf(kind, text)
    Select Case kind
        Case "i2": ValueOf = CInt(text)
        Case "i4": ValueOf = CLng(text)
        Case "bstr": ValueOf = Replace(Replace(Mid(text, 2, Len(text) - 2), "\""", """"), "\\", "\")
        Case Else: Err.Raise 5, "display.vbs", "unsupported type " & kind
    End Select
End Function

Function KindOf(value)
    Select Case VarType(value)
        Case 0: KindOf = "empty"
        Case 2: KindOf = "i2"
        Case 3: KindOf = "i4"
        Case 5: KindOf = "r8"
        Case 7: KindOf = "date"
        Case 8: KindOf = "bstr"
        Case 11: KindOf = "bool"
        Case Else: KindOf = "vartype " & VarType(value)
    End Select
End Function

Function JsonOf(value)
    Select Case VarType(value)
        Case 0: JsonOf = "null"
        Case 8: JsonOf = """" & Replace(Replace(value, "\", "\\"), """", "\""") & """"
        Case Else: JsonOf = CStr(value)
    End Select
End Function

Dim fso, file, line, pattern, found, oSD, wizard, key
Set fso = CreateObject("Scripting.FileSystemObject")
Set oSD = CreateObject("Scripting.Dictionary")
Set pattern = New RegExp
pattern.Pattern = "\{""key"": ""([^""]*)"", ""type"": ""(\w+)"", ""value"": (.*)\}"
Set file = fso.OpenTextFile(WScript.Arguments(0))
Do Until file.AtEndOfStream
    line = file.ReadLine
    If pattern.Test(line) Then
        Set found = pattern.Execute(line)(0)
        oSD.Add found.SubMatches(0), ValueOf(found.SubMatches(1), found.SubMatches(2))
    End If
Loop
file.Close

' Wine's cscript swallows an uncaught error, so each step is checked here.
On Error Resume Next
Set wizard = WScript.CreateObject("Kelvarin.clsWizDlgs")
If Err.Number <> 0 Then
    WScript.Echo "ERROR creating Kelvarin.clsWizDlgs: " & Err.Number & " " & Err.Description
    WScript.Quit 1
End If
wizard.DisplayDialog oSD
If Err.Number <> 0 Then
    WScript.Echo "ERROR in DisplayDialog: " & Err.Number & " " & Err.Description
    WScript.Quit 1
End If
On Error GoTo 0

WScript.Echo "dictionary (" & oSD.Count & " items):"
For Each key In oSD.Keys
    WScript.Echo "  " & key & " (" & KindOf(oSD(key)) & ") = " & JsonOf(oSD(key))
Next
WScript.Quit 0
