Attribute VB_Name = "Qvrun32"
' The functions of QVRUN32.DLL, for the classes that Quorvel generates; qvrun.h describes them.
' qvrGetCodeValue fills the low 16 bits of Value, so pass a Long that is 0.
' IsDefault is 0, or the VarPtr of a Long.
Option Explicit

#If VBA7 Then
Public Declare PtrSafe Function qvrOpen Lib "QVRUN32.DLL" (ByVal Reserved As Long, ByVal Path As String, Handle As Long) As Long
Public Declare PtrSafe Function qvrClose Lib "QVRUN32.DLL" (ByVal Handle As Long) As Long
Public Declare PtrSafe Function qvrGetInfo Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Question As Long) As Long
Public Declare PtrSafe Function qvrGetIONameByIndex Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Size As Long, ByVal Buffer As String) As Long
Public Declare PtrSafe Function qvrGetIORange Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Minimum As Double, Maximum As Double) As Long
Public Declare PtrSafe Function qvrSetShellValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Value As Double) As Long
Public Declare PtrSafe Function qvrSetCodeValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Value As Long) As Long
Public Declare PtrSafe Function qvrGetShellValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Value As Double, ByVal IsDefault As LongPtr) As Long
Public Declare PtrSafe Function qvrGetCodeValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Value As Long, ByVal IsDefault As LongPtr) As Long
Public Declare PtrSafe Function qvrTrace Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Condition As Long) As Long
#Else
Public Declare Function qvrOpen Lib "QVRUN32.DLL" (ByVal Reserved As Long, ByVal Path As String, Handle As Long) As Long
Public Declare Function qvrClose Lib "QVRUN32.DLL" (ByVal Handle As Long) As Long
Public Declare Function qvrGetInfo Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Question As Long) As Long
Public Declare Function qvrGetIONameByIndex Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Size As Long, ByVal Buffer As String) As Long
Public Declare Function qvrGetIORange Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Minimum As Double, Maximum As Double) As Long
Public Declare Function qvrSetShellValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Value As Double) As Long
Public Declare Function qvrSetCodeValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, ByVal Value As Long) As Long
Public Declare Function qvrGetShellValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Value As Double, ByVal IsDefault As Long) As Long
Public Declare Function qvrGetCodeValue Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Index As Long, Value As Long, ByVal IsDefault As Long) As Long
Public Declare Function qvrTrace Lib "QVRUN32.DLL" (ByVal Handle As Long, ByVal Condition As Long) As Long
#End If
