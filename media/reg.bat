@echo off
rem Registers the OS version control, which the installation page creates.
regsvr32 /s mod\velmora.ocx
