#pragma once

// The base of every record the game reads from its database.
class ZorvEntityMaster {};
