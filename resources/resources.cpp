// The embedded pictures and sounds are added to this library by Qt's resource compiler.
