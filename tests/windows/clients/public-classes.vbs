' The public classes through late binding, as a VBScript host uses them: creation by ProgID,
' every member, list semantics (a list hands out the objects it holds), arguments from
' variables (passed by reference), and errors arriving as Err.Number with a description.
' Wine's cscript hides uncaught errors, so every step is checked here; the exit status is the
' number of failed checks.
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

' The error the statement before raised, checked and cleared (the caller has On Error Resume
' Next in force). Wine's VBScript has no Execute, so each statement stands in the script itself.
Sub Expect(number, what)
    Check Err.Number = number, what & " [" & Err.Number & ": " & Err.Description & "]"
    Err.Clear
End Sub

' An object whose default property is a text.
Class DefaultText
    Public Default Property Get Value
        Value = "from the default"
    End Property
End Class

Dim p, q, pr, f, n, idx, s, ok, t
Dim progIds : progIds = Array("Kelvarin.clsWizDlgs", "Kelvarin.clsParameter", "Kelvarin.clsProperty")
Dim id
For Each id In progIds
    On Error Resume Next
    Set p = CreateObject(id)
    Check Err.Number = 0 And IsObject(p), "CreateObject " & id & " (" & Err.Description & ")"
    Err.Clear
    On Error GoTo 0
Next

' clsParameter: creation values, puts stored unchanged, display texts.
Set p = CreateObject("Kelvarin.clsParameter")
Check p.paramName = "" And p.paramType = 0 And p.dataType = 0 And p.ioType = 0, "parameter creation values"
Check p.inParam = True And p.inParam = -1, "inParam is COM true"
s = "x1" : p.paramName = s
Check p.paramName = "x1", "paramName from a variable"
p.dataType = 2
Check p.DataTypeStr() = "string" And p.ParamTypeStr() = "Scalar" And p.IOTypeStr() = "Input", "display texts"
p.ioType = 2
Check p.inParam = False, "ioType 2 is an output"
On Error Resume Next
p.IOTypeStr()
Expect 9, "display text outside its table raises 9"
On Error GoTo 0
n = "1" : p.paramType = n
Check p.paramType = 1 And p.ParamTypeStr() = "Vector", "numeric text coerces to the enumeration"
Check VarType(n) = vbString And n = "1", "a variable the member only read keeps its text"
Dim given : Set given = CreateObject("Kelvarin.clsParameter")
n = 5 : given.paramName = n
Check given.paramName = "5" And VarType(n) = vbInteger And n = 5, "a number given for a text stays a number"
Dim named : Set named = New DefaultText
given.paramName = named
Check given.paramName = "from the default" And IsObject(named), "an object given for a text stays the object"
On Error Resume Next
p.paramType = "many"
Expect 13, "text that is no number raises 13"
On Error GoTo 0

' clsProperty.
Set pr = CreateObject("Kelvarin.clsProperty")
Check pr.propType = 4 And pr.defValue = "0" And pr.PropTypeStr() = "double", "property creation values"
pr.propName = "rscriptfile"
Check pr.IsRScriptProp() = True, "the reserved name in any case"
pr.propType = 6
Check pr.PropTypeStr() = "boolean", "prBool text"

' clsFunction: made from the stored dictionary, which a clsWizDlgs call sets.
Dim w, d
Set w = CreateObject("Kelvarin.clsWizDlgs")
Set d = CreateObject("Scripting.Dictionary")
d("FuncName") = "Growth" : d("ParamCount") = 1 : d("ParamName1") = "rate" : d("DataType1") = "1"
' LoadPDS stores the dictionary; the file dialog is cancelled (by the box driver), which ends
' the import with nothing written.
On Error Resume Next
w.LoadPDS d
Expect 0, "LoadPDS with a variable, cancelled"
On Error GoTo 0
Check d.Count = 4 And Not d.Exists("OK"), "a cancelled import writes nothing"
Set f = CreateObject("Kelvarin.clsFunction")
Check f.funcName = "Growth" And f.paramCnt = 1 And f.paramName(1) = "rate", "a new function loads the stored dictionary"
Check f.GetParam(1).dataType = 1, "numeric text under DataType1 converts"
Check d.Exists("FuncDesc") And IsEmpty(d("FuncDesc")), "reading a missing key added it empty"
Check f.funcIsNumeric = True And f.isRFunc = False, "creation flags"

' Lists hold the objects their callers hold.
Set q = CreateObject("Kelvarin.clsParameter")
q.paramName = "first"
idx = 1
f.AddParamBefore q, idx
Check f.paramCnt = 2 And f.paramName(1) = "first", "AddParamBefore with variables"
Check f.GetParam(1) Is q, "GetParam returns the stored object"
f.GetParam(1).paramName = "renamed"
Check q.paramName = "renamed" And f.paramName(1) = "renamed", "changing a returned object changes the function"
f.AddParamAfter p, f.paramCnt
Check f.paramCnt = 3 And f.GetParam(3) Is p, "AddParamAfter the last appends"
f.DelParam 2
Check f.paramCnt = 2 And f.paramName(2) = "x1", "DelParam moves later ones down"
On Error Resume Next
f.DelParam 5
Expect 9, "a position outside the list raises 9"
On Error GoTo 0
On Error Resume Next
f.GetParam 0
Expect 9, "position 0 raises 9"
On Error GoTo 0
On Error Resume Next
f.AddParam Nothing
Expect 91, "Nothing raises 91"
On Error GoTo 0
On Error Resume Next
f.AddParam d
Expect 13, "an object that is no parameter raises 13"
On Error GoTo 0
f.AddProp pr
Check f.isRFunc = True And f.GetRScriptPropIndex() = 1 And f.IsRScriptProp(1), "appending the reserved property"
f.DelProp 1
Check f.isRFunc = True And f.GetRScriptPropIndex() = 0, "deleting it keeps isRFunc"
Check f.nextParamIndex = 1 And f.nextParamIndex = 2 And f.nextPropIndex = 1, "counters from 0 per object"
f.repCnt = "3"
Check f.repCnt = 3 And VarType(f.repCnt) = 2, "repCnt is a 16-bit integer"
On Error Resume Next
f.repCnt = 40000
Expect 6, "out of 16 bits raises 6"
On Error GoTo 0
Check f.NameConflict("x1", 0, True, False) = True And f.NameConflict("X1", 0, True, False) = False, "NameConflict is exact"
t = False
ok = f.NamesAreValid(False, t)
Check ok = True And t = False, "NamesAreValid with the optional argument"
Check f.NamesAreValid(False) = True, "NamesAreValid without it"

Set w = Nothing
WScript.Echo failures & " failed"
WScript.Quit failures
