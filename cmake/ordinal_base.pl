#!/usr/bin/perl
# ordinal_base.pl DLL: gives the DLL's export table ordinal base 1, as the GNU linker and the
# Microsoft one write it. lld 14 writes base 0 with an empty slot 0 in front of the first export;
# the slot is dropped here (the address table starts one entry later, every name's ordinal index
# one lower), which changes no export's name or address. A table that already has base 1 is left
# as it is. tests/module/check_toolchain.cmake checks the result.
use strict;
use warnings;

my $path = shift or die "usage: ordinal_base.pl DLL\n";
open(my $fh, '+<:raw', $path) or die "$path: $!\n";
local $/;
my $image = <$fh>;

sub u16 { unpack('v', substr($image, $_[0], 2)) }
sub u32 { unpack('V', substr($image, $_[0], 4)) }
sub put32 { substr($image, $_[0], 4) = pack('V', $_[1]) }
sub put16 { substr($image, $_[0], 2) = pack('v', $_[1]) }

my $pe = u32(0x3c);
die "$path: not a PE image\n" unless substr($image, $pe, 4) eq "PE\0\0";
my $sections = u16($pe + 6);
my $optional = $pe + 24;
my $optional_size = u16($pe + 20);
my $magic = u16($optional);
my $directories = $optional + ($magic == 0x20b ? 112 : 96);
my $export_rva = u32($directories);
exit 0 unless $export_rva;

# The file offset of an address in the image.
sub offset {
    my ($rva) = @_;
    my $table = $optional + $optional_size;
    for my $i (0 .. $sections - 1) {
        my $s = $table + 40 * $i;
        my ($size, $at, $raw_size, $raw) = (u32($s + 8), u32($s + 12), u32($s + 16), u32($s + 20));
        $size = $raw_size if $size < $raw_size;
        return $raw + $rva - $at if $rva >= $at && $rva < $at + $size;
    }
    die "$path: address $rva lies in no section\n";
}

my $dir = offset($export_rva);
my ($base, $functions, $names) = (u32($dir + 16), u32($dir + 20), u32($dir + 24));
my ($address_table, $ordinal_table) = (u32($dir + 28), u32($dir + 36));
exit 0 if $base == 1;
die "$path: ordinal base $base, not 0 or 1\n" unless $base == 0;
die "$path: export slot 0 is not empty\n" if $functions == 0 || u32(offset($address_table)) != 0;
my $ordinals = offset($ordinal_table);
for my $i (0 .. $names - 1) {
    my $index = u16($ordinals + 2 * $i);
    die "$path: a name refers to the empty slot 0\n" if $index == 0;
    put16($ordinals + 2 * $i, $index - 1);
}
put32($dir + 16, 1);
put32($dir + 20, $functions - 1);
put32($dir + 28, $address_table + 4);
seek($fh, 0, 0) or die "$path: $!\n";
print $fh $image or die "$path: $!\n";
close($fh) or die "$path: $!\n";
