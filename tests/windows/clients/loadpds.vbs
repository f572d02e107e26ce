' Imports a package through Kelvarin.clsWizDlgs into a real Scripting.Dictionary and writes the
' dictionary, key by key with its subtype, to the file named by the second argument, one line
' "KEY<tab>SUBTYPE<tab>VALUE" with the key and a text value as JSON strings. The package is the
' first argument, imported with LoadPDSFile (no file dialog); the box driver answers the prompts.
' Then the imported functions are exported again with ExportPDS, all and the first alone.
' Exit status: the number of failed checks.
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

' JSON's escapes for a text. Wine's VBScript has no AscW or ChrW, so this replaces rather than
' walking the characters.
Function JsonText(text)
    Dim out, i
    out = Replace(text, "\", "\\")
    out = Replace(out, """", "\""")
    out = Replace(out, vbCr, "\r")
    out = Replace(out, vbLf, "\n")
    out = Replace(out, vbTab, "\t")
    For i = 1 To 31
        out = Replace(out, Chr(i), "\u00" & Right("0" & LCase(Hex(i)), 2))
    Next
    JsonText = """" & out & """"
End Function

Function SubtypeOf(value)
    Select Case VarType(value)
        Case 0: SubtypeOf = "empty"
        Case 2: SubtypeOf = "i2"
        Case 3: SubtypeOf = "i4"
        Case 5: SubtypeOf = "r8"
        Case 7: SubtypeOf = "date"
        Case 8: SubtypeOf = "bstr"
        Case 11: SubtypeOf = "bool"
        Case Else: SubtypeOf = "vartype " & VarType(value)
    End Select
End Function

Function JsonValue(value)
    Select Case VarType(value)
        Case 8: JsonValue = JsonText(value)
        Case 11: If value Then JsonValue = "true" Else JsonValue = "false"
        Case 0: JsonValue = "null"
        Case Else: JsonValue = CStr(value)
    End Select
End Function

Dim package, outputPath, w, d, fso, out, key
package = WScript.Arguments(0)
outputPath = WScript.Arguments(1)
Set d = CreateObject("Scripting.Dictionary")
d.Add "Stale", "from an earlier call"
Set w = CreateObject("Kelvarin.clsWizDlgs")
On Error Resume Next
w.LoadPDSFile d, package
Check Err.Number = 0, "LoadPDSFile " & package & " [" & Err.Number & ": " & Err.Description & "]"
Err.Clear
On Error GoTo 0
Check d.Exists("OK") And Not d.Exists("Stale"), "the import replaced the dictionary's contents"

Dim count, exported, first
count = d.Count
On Error Resume Next
exported = w.ExportPDS(d)
Check Err.Number = 0 And Left(exported, 5) = "<?xml", "ExportPDS of every function [" & Err.Number & ": " & Err.Description & "]"
Err.Clear
first = w.ExportPDS(d, 1)
Check Err.Number = 0 And InStr(first, d("FuncName1")) > 0 And Len(first) <= Len(exported), _
    "ExportPDS of function 1 [" & Err.Number & ": " & Err.Description & "]"
Err.Clear
On Error GoTo 0
Check d.Count = count, "ExportPDS only read the dictionary"

Set fso = CreateObject("Scripting.FileSystemObject")
Set out = fso.CreateTextFile(outputPath, True, True)
For Each key In d.Keys
    out.WriteLine JsonText(key) & vbTab & SubtypeOf(d(key)) & vbTab & JsonValue(d(key))
Next
out.Close
WScript.Echo failures & " failed"
WScript.Quit failures
