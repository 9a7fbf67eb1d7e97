@echo off
rem The module registration batch. The editor's controls are built into the
rem editor on this system, so there is nothing left to register here.
